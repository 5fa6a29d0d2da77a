// The level's heads-up display and its pause menu played headless: the dial and its
// pulses, the progress bar, pausing by button, key and lost focus, the menu's buttons
// and the quick restart.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/app/OffscreenTarget.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLayout.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/audio/SoundManager.h"
#include "game/core/GameLayers.h"
#include "game/core/GamePauseManager.h"
#include "game/level/EndlessModeLevelFixer.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelTransition.h"
#include "game/level/SceneChange.h"
#include "game/level/SceneLoader.h"
#include "game/level/TimedModeProgressManager.h"
#include "game/level/TrainSpawner.h"
#include "game/localization/LocalizationManager.h"
#include "game/scenes/FlowSceneBuilder.h"
#include "game/scenes/HudBuilder.h"
#include "game/scenes/LevelSceneBuilder.h"
#include "game/scenes/SceneTable.h"
#include "game/vehicles/Train.h"
#include "support/GameFixture.h"
#include "support/TestLevels.h"

namespace {

using game::GamePauseManager;
using game::LevelTransition;
using game::SceneLoader;

constexpr int kLevel1 = SceneLoader::kLevel1Index;

class HudTest : public testing_support::GameFixture {
protected:
    HudTest() : GameFixture("hud") {}
    // Level 1's place holds three straight tracks with a train on each.
    void Play(int seconds = 120, int goal = 10) {
        game::LevelData level = testing_support::ThreeTracks(0.5f, seconds, goal);
        engine::SceneManager::Register(kLevel1, "Level01", [level](engine::Scene&) {
            game::FlowSceneBuilder::AddTransitions();
            game::LevelSceneBuilder::Build(level);
        });
        engine::SceneManager::LoadScene(kLevel1);
        Frame();
        loads = 0;
        refusals = 0;
    }
    void Key(const char* name) {
        engine::Input::PushKey(engine::Input::KeyCode(name), true);
        Frame();
        engine::Input::PushKey(engine::Input::KeyCode(name), false);
        Frame();
    }
    template <class T>
    static T* Part(const char* id) {
        engine::UiSystem::Refresh();
        engine::RectTransform* element = engine::UiSystem::Find(id);
        return element ? element->Object().GetComponent<T>() : nullptr;
    }
    static std::string Top() {
        engine::Canvas* top = engine::UiSystem::TopCanvas();
        return top ? top->Object().Name() : "";
    }
    static bool LevelActive() {
        return game::LevelManager::Instance() && game::LevelManager::Instance()->LevelActive();
    }
    static void EndLevel() {
        for (int i = 0; i < 10; ++i) game::TimedModeProgressManager::PassengerBoarded();
    }
};

// A 12 s level: the dial empties with the time, and pulses at 6 s left and then at 5,
// 4, 3, 2 and 1 s left.
TEST_F(HudTest, TheDialEmptiesWithTheTimeAndPulsesAtHalfTimeAndOverTheLastFiveSeconds) {
    Play(12);
    auto* dial = Part<engine::Animator>("hud_timer_dial");
    auto* fill = Part<engine::Image>("hud_timer_fill");
    ASSERT_TRUE(dial && fill);
    std::vector<double> pulsesAtLeft;
    std::string last = dial->CurrentState();
    while (LevelActive()) {
        Frame();
        if (engine::Time::GameTime() > 2.99 && engine::Time::GameTime() < 3.01) {
            EXPECT_NEAR(fill->FillAmount, 0.75f, 0.01f);
        }
        if (dial->CurrentState() == "Pulse" && last != "Pulse")
            pulsesAtLeft.push_back(12 - engine::Time::GameTime());
        last = dial->CurrentState();
    }
    const double expected[] = {6, 5, 4, 3, 2, 1};
    ASSERT_EQ(pulsesAtLeft.size(), std::size(expected));
    for (size_t i = 0; i < pulsesAtLeft.size(); ++i)
        EXPECT_NEAR(pulsesAtLeft[i], expected[i], 0.05) << i;
}

// No time at all shows an empty dial, not a fill of NaN; a scene without a timer or
// progress counter draws its display untouched.
TEST_F(HudTest, NoTimeGivesAnEmptyDialAndMissingPartnersAreSkipped) {
    Play(0);
    engine::SceneObject* hud = engine::SceneManager::ActiveScene().FindRoot("hud");
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(hud->ActiveSelf()) << "over at once, the display has gone";
    auto* fill = hud->GetComponent<engine::RectTransform>()->Find<engine::Image>("hud_timer_fill");
    ASSERT_NE(fill, nullptr);
    EXPECT_TRUE(std::isfinite(fill->FillAmount));
    EXPECT_EQ(fill->FillAmount, 0);

    engine::SceneManager::Register(41, "Bare", [](engine::Scene&) {
        game::EndlessModeLevelFixer fixer;
        game::HudBuilder::Build(fixer);
    });
    engine::SceneManager::LoadScene(41);
    Frames(3);
    fill = Part<engine::Image>("hud_timer_fill");
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->FillAmount, 1) << "as the layout has it";
    EXPECT_EQ(Part<engine::Image>("hud_progress_fill")->FillAmount, 0);
}

// The bar eases toward the share reached, half the bar a second and never past it;
// every passenger flashes it from opaque white.
TEST_F(HudTest, TheProgressBarEasesTowardTheShareAndFlashesOnEveryPassenger) {
    Play(120, 10);
    auto* bar = Part<engine::Image>("hud_progress_fill");
    auto* flash = Part<engine::Image>("hud_progress_flash");
    ASSERT_TRUE(bar && flash);
    for (int i = 0; i < 3; ++i) game::TimedModeProgressManager::PassengerBoarded();
    EXPECT_FLOAT_EQ(flash->Color.a, 1);
    Seconds(0.2);
    EXPECT_NEAR(bar->FillAmount, 0.1f, 0.01f);
    EXPECT_LT(flash->Color.a, 0.5f);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(flash->Color.a, 0);
    Seconds(1);
    EXPECT_FLOAT_EQ(bar->FillAmount, 0.3f);
}

// Space and P go through the pause button: a second press while its menu shows or
// hides is refused, a later one toggles back.
TEST_F(HudTest, SpaceAndPTogglePauseThroughThePauseButtonsRest) {
    for (const char* key : {"Space", "P"}) {
        SCOPED_TRACE(key);
        Play();
        Key(key);
        EXPECT_TRUE(GamePauseManager::GamePaused());
        EXPECT_EQ(Top(), "pause_menu");
        Key(key);
        EXPECT_TRUE(GamePauseManager::GamePaused()) << "refused while the menu shows";
        Seconds(0.5);
        Key(key);
        EXPECT_FALSE(GamePauseManager::GamePaused());
        Seconds(1);
        EXPECT_EQ(Top(), "hud") << "the menu's tree is off once it has hidden";
    }
}

// In a level Esc opens the menu, then backs out of it: one press clicks the top-most
// back button alone. On the score screen it is the level list.
TEST_F(HudTest, EscPausesBacksOutOfTheMenuAndLeavesTheScoreScreen) {
    Play();
    Key("Escape");
    EXPECT_TRUE(GamePauseManager::GamePaused());
    Seconds(0.6);
    Key("Escape");
    EXPECT_FALSE(GamePauseManager::GamePaused()) << "resume, and the pause button under it not";
    EndLevel();
    Seconds(4);
    Key("Escape");
    EXPECT_FALSE(GamePauseManager::GamePaused()) << "no pause after the level is over";
    EXPECT_TRUE(LevelTransition::LevelTransitionActive());
    Seconds(4);
    EXPECT_EQ(engine::SceneManager::ActiveScene().Name(), "MainMenu");
    EXPECT_EQ(loads, 1);
}

// Losing the window's focus pauses a running level and does nothing else.
TEST_F(HudTest, LosingFocusOnlyPausesARunningLevel) {
    const struct {
        const char* name;
        void (*before)();
        bool paused;
    } cases[] = {
        {"running", [] {}, true},
        {"already paused", [] { GamePauseManager::SetGamePaused(true); }, true},
        {"level over", [] { EndLevel(); }, false},
        {"changing scene", [] { LevelTransition::LoadCurrentLevel(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Play();
        c.before();
        Frame();
        engine->SendApplicationFocus(false);
        Frame();
        EXPECT_EQ(GamePauseManager::GamePaused(), c.paused);
        Key("Space");
        if (!c.paused) {
            EXPECT_FALSE(GamePauseManager::GamePaused()) << "nor does a key";
        }
        Seconds(4);
        GamePauseManager::SetGamePaused(false);
    }
}

// The menu over the darkened level: resume, the two switches, and restart and home,
// which change scene from the paused game.
TEST_F(HudTest, ThePauseMenusButtons) {
    Play();
    Key("Space");
    Seconds(0.4);
    EXPECT_NEAR(Part<engine::Image>("pause_blur")->Color.a, 0.62f, 0.01f) << "darkened";
    for (const char* id : {"pause_music", "pause_sound"}) {
        SCOPED_TRACE(id);
        std::string on = std::string(id) == "pause_music" ? "ui_music_on" : "ui_sound_on";
        std::string off = std::string(id) == "pause_music" ? "ui_music_off" : "ui_sound_off";
        auto volume = [id] {
            return std::string(id) == "pause_music" ? game::SoundManager::GlobalMusicVolume()
                                                    : game::SoundManager::GlobalSoundVolume();
        };
        Click(id);
        EXPECT_EQ(volume(), 0);
        EXPECT_EQ(Part<engine::Image>(id)->Art, off);
        Click(id);
        EXPECT_EQ(volume(), 1);
        EXPECT_EQ(Part<engine::Image>(id)->Art, on);
        EXPECT_TRUE(GamePauseManager::GamePaused());
    }
    Click("pause_resume");
    EXPECT_FALSE(GamePauseManager::GamePaused());
    Seconds(1);
    EXPECT_EQ(Top(), "hud");

    int overs = 0;
    game::LevelManager::OnLevelOverPersistent().Subscribe([&overs](game::LevelResult) { ++overs; });
    for (const char* id : {"pause_restart", "pause_home"}) {
        SCOPED_TRACE(id);
        Play();
        Key("Space");
        Seconds(0.6);
        Click(id);
        EXPECT_TRUE(LevelTransition::LevelTransitionActive()) << "from the paused game";
        EXPECT_FALSE(LevelActive()) << "left at once";
        Seconds(4);
        EXPECT_EQ(loads, 1);
        EXPECT_FALSE(GamePauseManager::GamePaused());
        EXPECT_EQ(engine::SceneManager::ActiveScene().Name(),
                  std::string(id) == "pause_restart" ? "Level01" : "MainMenu");
    }
    EXPECT_EQ(overs, 0) << "no level over under the transition";
}

// Offered for two seconds after the end, then it fades; pressed, it fades the level
// out and in again, without the full transition.
TEST_F(HudTest, TheQuickRestartIsOfferedForTwoSecondsAfterTheEnd) {
    Play();
    EXPECT_EQ(engine::UiSystem::Find("quick_restart_button"), nullptr)
        << "not while the level runs";
    EndLevel();
    Frame();
    EXPECT_EQ(Top(), "quick_restart");
    auto* quick = Part<engine::Button>("quick_restart_button");
    ASSERT_NE(quick, nullptr);
    EXPECT_TRUE(quick->IsInteractable());
    Seconds(2.1);
    EXPECT_FALSE(quick->IsInteractable());
    Seconds(0.6);
    EXPECT_EQ(engine::UiSystem::Find("quick_restart_button"), nullptr) << "faded and gone";

    Play();
    EndLevel();
    Seconds(1);
    Click("quick_restart_button");
    EXPECT_FALSE(LevelTransition::LevelTransitionActive());
    EXPECT_TRUE(game::SceneChange::Pending());
    Seconds(1);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(LevelActive()) << "a fresh attempt";
    EXPECT_FALSE(game::SceneChange::Pending());
}

// The pause menu and the quick restart in every language, landscape and portrait:
// every text fits its box and no glyph is missing.
TEST_F(HudTest, EveryLanguageFitsThePauseMenuAndTheQuickRestart) {
    for (engine::Vec2 size : {engine::Vec2{1280, 720}, engine::Vec2{720, 1280}}) {
        engine::RenderSystem::SetHeadlessViewSize(size);
        engine::OffscreenTarget target(static_cast<int>(size.x), static_cast<int>(size.y));
        Play();
        Key("Space");
        EndLevel();  // the quick restart shows over the paused menu
        Frame();
        for (std::string_view name : game::LocalizationManager::LanguagesName()) {
            std::string language(name);
            std::string error;
            ASSERT_TRUE(game::LocalizationManager::UseForRun(language, error)) << error;
            Frame();
            engine::RenderSystem::DrawFrame();
            for (const char* screen : {"pause_menu", "quick_restart"}) {
                engine::RectTransform* root = engine::UiSystem::Find(screen);
                ASSERT_NE(root, nullptr) << screen;
                for (engine::Label* label :
                     root->Object().GetComponentsInChildren<engine::Label>()) {
                    std::string where =
                        language + " " + std::to_string(size.x) + ": " + label->Object().Name();
                    EXPECT_FALSE(label->Layout().Overflows()) << where;
                    EXPECT_EQ(label->Layout().MissingGlyphs(), 0) << where;
                }
            }
        }
        GamePauseManager::SetGamePaused(false);
    }
    engine::RenderSystem::SetHeadlessViewSize({1280, 720});
}

}  // namespace
