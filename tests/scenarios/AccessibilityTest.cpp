// The ways of seeing the game, played headless: colour symbols, the high-contrast
// palette and the text size, chosen on the settings screen, kept across a restart and
// applied in the menu and in a level; and reduced motion on a fresh save.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "engine/app/OffscreenTarget.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "game/core/Palette.h"
#include "game/effects/AccessibilitySettings.h"
#include "game/effects/ReducedMotion.h"
#include "game/level/SceneLoader.h"
#include "game/localization/LocalizationManager.h"
#include "game/passengers/ColorSymbol.h"
#include "game/save/SaveManager.h"
#include "game/scenes/Initializer.h"
#include "game/scenes/Level0Manager.h"
#include "game/services/SDKManager.h"
#include "game/ui/MainMenuIntro.h"
#include "tests/support/GameFixture.h"

namespace {

// The helpers read whichever scene is active when they are called. The tests fetch elements again
// after each scene load and hold no references across one.
class AccessibilityTest : public testing_support::GameFixture {
protected:
    AccessibilityTest() : GameFixture("a11y") {}
    // The start-up as the game runs it, then the menu without its intro or notice.
    void Start() {
        // Tests call this again after StartAgain, because the restarted game has to go through its
        // start-up before its kept settings are in force.
        game::Initializer::LoadBasicStuff();
        game::Level0Manager::AcceptForRun();
    }
    void OpenSettings() {
        // Set before the scene is loaded, so the menu comes up without its intro and its settings
        // button can be clicked two frames later.
        game::MainMenuIntro::SetPlayAnimation(false);
        engine::SceneManager::LoadScene(game::SceneLoader::kMainMenuIndex);
        Frames(2);
        Click("main_settings");
        // The screen needs time to open before a test clicks its switches or reads its labels.
        Seconds(2);
    }
    void OpenLevel(int level) {
        // Levels count from zero here: index 0 is the first shipped level, so OpenLevel(1) plays
        // the second one and OpenLevel(3) the fourth.
        engine::SceneManager::LoadScene(game::SceneLoader::FromLevelToScene(level));
        Seconds(4);  // the trains are out
    }
    static engine::RectTransform& Element(const std::string& id) {
        // Refreshing first means the search does not depend on a frame having just been run.
        engine::UiSystem::Refresh();
        engine::RectTransform* element = engine::UiSystem::Find(id);
        EXPECT_NE(element, nullptr) << id;
        return *element;
    }
    // The component is taken from the object that carries the id, so T must sit on that object
    // itself. A test that wants the components below an element uses Element and searches the
    // children.
    template <class T>
    static T& Part(const std::string& id) {
        return *Element(id).Object().GetComponent<T>();
    }
    // Works in the menu as well as in a level, since the tests find a root named "Main Camera" in
    // both.
    static engine::Camera& SceneCamera() {
        return *engine::SceneManager::ActiveScene()
                    .FindRoot("Main Camera")
                    ->GetComponent<engine::Camera>();
    }
    // The road of the scene's first track.
    static engine::Rgba FirstRoadColor() {
        engine::Scene& scene = engine::SceneManager::ActiveScene();
        // Takes the first root whose name starts with "Track " and that has a mesh renderer
        // beneath it. A track root without one is passed over and the search goes on.
        for (size_t i = 0; i < scene.RootCount(); ++i)
            if (scene.Root(i).Name().starts_with("Track "))
                if (auto* road = scene.Root(i).GetComponentInChildren<engine::MeshRenderer>())
                    return road->materials.at(0).color;
        // Records the failure without stopping the test; the default colour only gives the caller
        // something to compare.
        ADD_FAILURE() << "no track";
        return {};
    }
    // Every colour symbol of the scene, and how many of them are drawn.
    static std::pair<int, int> Symbols() {
        // The pair is (all, drawn), so the two are equal exactly when no symbol is hidden.
        int all = 0, drawn = 0;
        engine::Scene& scene = engine::SceneManager::ActiveScene();
        for (size_t i = 0; i < scene.RootCount(); ++i)
            for (game::ColorSymbol* symbol :
                 scene.Root(i).GetComponentsInChildren<game::ColorSymbol>()) {
                ++all;
                // Enabled() counts as 0 or 1 in the sum. A symbol with a disabled renderer still
                // counts in the total.
                drawn += symbol->Object().GetComponent<engine::SpriteRenderer>()->Enabled();
            }
        return {all, drawn};
    }
};

// The first half moves all three settings away from their defaults. The second half checks them
// twice after a restart: as the start-up applied them, and as the screen shows them.
TEST_F(AccessibilityTest, SettingsAreChosenOnTheScreenAndKeptAcrossARestart) {
    Start();
    OpenSettings();
    EXPECT_TRUE(Part<engine::Toggle>("settings_color_symbols").IsOn()) << "shown by default";
    EXPECT_FALSE(Part<engine::Toggle>("settings_high_contrast").IsOn());
    EXPECT_EQ(Part<engine::Label>("settings_text_size_value").Text, "100%");
    Click("settings_color_symbols");
    Click("settings_high_contrast");
    // The button goes round: from 100 % to 125, to 150, back to 100. The fourth click stops at 125
    // %, which is not the default, so the check after the restart can tell a kept size from a
    // reset one.
    const char* steps[] = {"125%", "150%", "100%", "125%"};
    for (const char* shown : steps) {
        Click("settings_text_size");
        EXPECT_EQ(Part<engine::Label>("settings_text_size_value").Text, shown);
    }

    StartAgain();
    Start();
    // Read before the settings screen is opened, so the start-up alone must have applied the kept
    // values.
    EXPECT_FALSE(game::ColorSymbol::Shown());
    EXPECT_TRUE(game::Palette::HighContrast());
    EXPECT_EQ(game::AccessibilitySettings::TextSize(), 125);
    // The scale is the percentage over a hundred: 125 / 100 = 1.25.
    EXPECT_FLOAT_EQ(engine::Label::TextScale(), 1.25F);
    OpenSettings();
    EXPECT_FALSE(Part<engine::Toggle>("settings_color_symbols").IsOn());
    EXPECT_TRUE(Part<engine::Toggle>("settings_high_contrast").IsOn());
    EXPECT_EQ(Part<engine::Label>("settings_text_size_value").Text, "125%");
}

// A save holding a size that is not offered starts at 100 %.
TEST_F(AccessibilityTest, AnUnofferedTextSizeIsTakenAsTheUsualOne) {
    // The save is opened directly, without a full start, so that 400 is already stored when the
    // restarted game first reads its text size.
    game::SaveManager::Initialize(game::SDKManager::OnCloudSaveFileLoaded());
    game::SaveManager::SaveLocal(game::AccessibilitySettings::TextSizeKey, 400);
    StartAgain();
    Start();
    EXPECT_EQ(game::AccessibilitySettings::TextSize(), 100);
}

TEST_F(AccessibilityTest, SymbolsFollowTheSwitchInALevelAndOnTheMenusTrains) {
    Start();
    // The order matters further down: the loop ends with the symbols hidden, and the menu part
    // starts from that state.
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        game::AccessibilitySettings::SetSymbolsShown(shown);
        OpenLevel(3);
        auto [all, drawn] = Symbols();
        // Without this lower bound a level with no symbols at all would pass the next check, since
        // 0 drawn equals 0 present.
        EXPECT_GT(all, 4) << "trains and waiting passengers carry symbols";
        EXPECT_EQ(drawn, shown ? all : 0);
    }
    // The menu's trains run on while the switch is flipped.
    OpenSettings();
    // The symbols were hidden by the last pass of the loop, so this click shows them. One frame
    // later every symbol must be drawn, with no scene load in between.
    Click("settings_color_symbols");
    Frame();
    auto [all, drawn] = Symbols();
    EXPECT_GT(all, 0);
    EXPECT_EQ(drawn, all);
}

TEST_F(AccessibilityTest, HighContrastDarkensTracksOnALighterGroundAndTheScreens) {
    Start();
    OpenLevel(1);
    // Copied by value, because this scene is left before the colour is used. It is compared later
    // with the ground of the same level, so only the palette differs.
    engine::Rgba usualGround = SceneCamera().background;
    OpenSettings();
    engine::Rgba usualPanel = Part<engine::Image>("settings_panel").Color;
    Click("settings_high_contrast");
    Frame();
    EXPECT_TRUE(game::Palette::HighContrast());
    // The screen it is chosen on changes at once.
    const engine::Image& panel = Part<engine::Image>("settings_panel");
    EXPECT_NE(panel.Color, usualPanel);
    EXPECT_EQ(panel.Color.a, 1) << "the map no longer shows through";
    const engine::Label& label = Part<engine::Label>("settings_music_label");
    // The label's colour is measured against the image of the control it names, using the
    // palette's own minimum for text.
    EXPECT_GE(game::Palette::Contrast(label.Color, Part<engine::Image>("settings_music").Color),
              game::Palette::kTextContrast);
    EXPECT_GT(Part<engine::Label>("settings_title").Outline, 3) << "a stronger outline";
    EXPECT_EQ(SceneCamera().background, game::Palette::Ground()) << "the menu's map too";
    EXPECT_EQ(FirstRoadColor(), game::Palette::Track());

    // The checks above cover recolouring a scene that is already open; loading the level afresh
    // covers a scene built with the palette already on.
    OpenLevel(1);
    engine::Rgba ground = SceneCamera().background;
    EXPECT_GT(game::Palette::Luminance(ground), game::Palette::Luminance(usualGround));
    EXPECT_GE(game::Palette::Contrast(FirstRoadColor(), ground), 4.5F);

    // And back: the layout's own colours return.
    OpenSettings();
    Click("settings_high_contrast");
    Frame();
    // Compared for exact equality with the colour copied before the first click, so switching the
    // palette on and off must leave no trace on the panel.
    EXPECT_EQ(Part<engine::Image>("settings_panel").Color, usualPanel);
}

// A label that has room grows with the text size; one that has none shrinks to fit,
// as the long German words of the settings do at 150 %.
TEST_F(AccessibilityTest, TextSizeGrowsLabelsThatStillFitTheirBoxes) {
    std::string error;
    ASSERT_TRUE(game::LocalizationManager::UseForRun("German", error)) << error;
    Start();
    // Label layouts are measured after a drawn frame, so the test needs something to draw into.
    engine::OffscreenTarget target(1280, 720);
    // Both start at zero. The usual size is filled in on the 100 % pass, so 100 has to come first
    // in kTextSizes: an earlier entry would be held to a limit of 0 pixels.
    int usual = 0, smaller = 0;
    for (int percent : game::AccessibilitySettings::kTextSizes) {
        SCOPED_TRACE(percent);
        // Set before the screen is opened, so each pass measures a screen built at that size.
        game::AccessibilitySettings::SetTextSize(percent);
        OpenSettings();
        engine::RenderSystem::DrawFrame();
        const engine::Label& music = Part<engine::Label>("settings_music_label");
        ASSERT_GT(music.Layout().PixelSize(), 0) << "drawn";
        if (percent == 100) usual = music.Layout().PixelSize();
        // It grows by the step, or as far as its row's height lets it.
        EXPECT_GT(music.Layout().PixelSize(), smaller);
        // The upper limit is the usual size times the step, rounded: a label of 20 pixels may
        // reach 25 at 125 % and 30 at 150 %. The check above demands growth at each step, so a
        // label stuck at one size fails.
        EXPECT_LE(music.Layout().PixelSize(), std::lround(usual * percent / 100.0));
        smaller = music.Layout().PixelSize();
        for (const engine::Label* label :
             Element("settings_rows").Object().GetComponentsInChildren<engine::Label>()) {
            // A label that is not active in the hierarchy is not on the screen, so its fit is not
            // judged.
            if (!label->Object().ActiveInHierarchy()) continue;
            const std::string& id = label->Object().Name();
            EXPECT_FALSE(label->Layout().Overflows()) << id << ": " << label->Text;
            // Half a pixel is allowed for rounding between the measured text and its box.
            EXPECT_LE(label->Layout().Max().x - label->Layout().Min().x,
                      label->Rect()->PixelRect().w + 0.5F)
                << id;
        }
    }
    // Confirms that the German texts were really in use, since the fit of shorter words would
    // prove little.
    EXPECT_EQ(Part<engine::Label>("settings_analytics_label").Text, "Nutzungsstatistik teilen");
}

// On a fresh save reduced motion starts as the desktop prefers; a kept choice wins.
TEST_F(AccessibilityTest, ReducedMotionFollowsTheDesktopOnlyOnAFreshSave) {
    // An empty kept value stands for a save with no choice in it, which is different from a stored
    // "off".
    struct Case {
        const char* name;
        bool desktopPrefersLess;
        std::optional<bool> kept;
        bool expected;
    } cases[] = {
        {"fresh, desktop prefers less", true, std::nullopt, true},
        {"fresh, desktop silent", false, std::nullopt, false},
        {"kept off, desktop prefers less", true, false, false},
        {"kept on, desktop silent", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a restart with no save file, so a choice stored by the case before
        // cannot leak in.
        StartAgain();
        std::filesystem::remove(folder / "save.db");
        if (c.kept) {
            // The choice is stored through the game's own setter and followed by another restart,
            // so Start has to read it back from the save.
            game::SaveManager::Initialize(game::SDKManager::OnCloudSaveFileLoaded());
            game::ReducedMotion::SetEnabled(*c.kept);
            StartAgain();
        }
        // The plus turns each lambda into a plain function pointer, giving both branches one type.
        // The answer is planted before Start, because the start-up is what asks for it.
        game::ReducedMotion::AskDesktopWith(c.desktopPrefersLess ? +[] { return true; }
                                                                 : +[] { return false; });
        Start();
        EXPECT_EQ(game::ReducedMotion::Enabled(), c.expected);
        // The fallback is the opposite of the expected value, so a key that was never stored fails
        // here too: with true expected, an absent key would load as false.
        EXPECT_EQ(game::SaveManager::LoadLocal(game::ReducedMotion::SaveKey, !c.expected),
                  c.expected)
            << "the choice is kept, so the desktop is asked once";
    }
}

}  // namespace
