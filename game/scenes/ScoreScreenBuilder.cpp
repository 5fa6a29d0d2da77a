/*
 * Builds the score screen of a level as a driver object carrying the ScoreScreen component and a
 * canvas made from a layout file. After loading, it looks up elements by id, adds the matching
 * script to each one it finds, fills in that script's references and hands the script to the
 * ScoreScreen. The endless flag picks the layout file and the derived classes for the screen, its
 * text and its buttons; the rest is wired the same way for both modes. An element that is absent
 * from the layout leaves out its own piece and the others are still wired.
 */
#include "game/scenes/ScoreScreenBuilder.h"

#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorFile.h"
#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiLayoutFile.h"
#include "game/audio/PlayOnEnable.h"
#include "game/audio/UiSounds.h"
#include "game/effects/BackgroundPanel.h"
#include "game/localization/LocalizedText.h"
#include "game/localization/LocalizedUi.h"
#include "game/ui/ClickOnBackPress.h"
#include "game/ui/EndlessModeScoreScreen.h"
#include "game/ui/EndlessModeScoreScreenButtons.h"
#include "game/ui/EndlessModeScoreScreenText.h"
#include "game/ui/ScoreScreen.h"
#include "game/ui/ScoreScreenBadge.h"
#include "game/ui/ScoreScreenButtons.h"
#include "game/ui/ScoreScreenProgressBar.h"
#include "game/ui/ScoreScreenStars.h"
#include "game/ui/ScoreScreenStartIcon.h"
#include "game/ui/ScoreScreenText.h"

namespace game {
namespace {

// Looks up without inserting: a name that the library lacks gives a null controller, and the
// caller stores that null as it is.
std::shared_ptr<const engine::AnimatorController> ControllerOf(
    const engine::AnimatorLibrary& animations, const std::string& name) {
    auto found = animations.find(name);
    return found == animations.end() ? nullptr : found->second;
}

}  // namespace

// Both files are read before the first object is created, so a failed load returns with nothing
// half built in the scene.
void ScoreScreenBuilder::Build(bool endless) {
    std::string error;
    std::optional<engine::UiLayoutData> layout = engine::UiLayoutFile::Load(
        engine::UiLayoutFile::Shipped(endless ? "score_screen_endless" : "score_screen"), error);
    std::optional<engine::AnimatorLibrary> animations;
    // The animations are read only once the layout has loaded, so `error` still holds the layout's
    // message when that was the file that failed.
    if (layout) animations = engine::AnimatorFile::Load(engine::AnimatorFile::Shipped(), error);
    if (!layout || !animations) {
        engine::Log::Error(error);
        return;
    }
    // The ScoreScreen sits on this object and not on the canvas, so switching the canvas off below
    // does not switch off the component that holds the references to it.
    engine::SceneObject& driver = engine::SceneObject::Create("Score Screen");
    engine::Canvas& canvas = engine::UiBuilder::Build(*layout, *animations, &driver);
    LocalizedUi::Attach(canvas);
    UiSounds::Attach(canvas.Object());
    // Hidden from the start, so it never sees the level's first press nor shows in its
    // first frame.
    canvas.Object().SetActive(false);
    engine::RectTransform& root = *canvas.Object().GetComponent<engine::RectTransform>();
    // Gives null for an id the layout does not have, which the `if` around each piece below relies
    // on to skip it.
    auto element = [&root](const char* id) -> engine::SceneObject* {
        engine::RectTransform* found = root.Find(id);
        return found ? &found->Object() : nullptr;
    };

    // EndlessModeScoreScreen derives from ScoreScreen and both arms are references, so `screen`
    // refers to the added component itself and not to a sliced copy. The text and the buttons
    // below are chosen in the same way.
    ScoreScreen& screen = endless ? driver.AddComponent<EndlessModeScoreScreen>()
                                  : driver.AddComponent<ScoreScreen>();
    screen.screen = canvas.Object();
    screen.iconParent = element("score_icon_parent");
    screen.otherUiParent = element("score_content");
    if (engine::SceneObject* blur = element("score_blur")) {
        auto& panel = blur->AddComponent<BackgroundPanel>();
        panel.backgroundColor = {0.06f, 0.09f, 0.12f, 0.72f};
        screen.blur = panel;
    }
    if (engine::SceneObject* icon = element("score_icon")) {
        auto& startIcon = icon->AddComponent<ScoreScreenStartIcon>();
        // The icon needs an Animator already on its element; the two controllers for the outcomes
        // come from the same library the canvas was built with.
        startIcon.Icon = icon->GetComponent<engine::Animator>();
        startIcon.Success = ControllerOf(*animations, "score_icon_success");
        startIcon.Fail = ControllerOf(*animations, "score_icon_fail");
        screen.icon = startIcon;
    }
    if (engine::SceneObject* badge = element("score_badge"))
        screen.badge = badge->AddComponent<ScoreScreenBadge>();
    if (engine::SceneObject* panel = element("score_panel")) {
        ScoreScreenText& text = endless ? panel->AddComponent<EndlessModeScoreScreenText>()
                                        : panel->AddComponent<ScoreScreenText>();
        text.title = root.Find<LocalizedText>("score_title");
        text.subtext = root.Find<LocalizedText>("score_subtitle");
        // Each pair is the title's text key followed by the subtitle's.
        text.Timeout = {"score.timeout.title", "score.timeout.subtitle"};
        text.Crashed = {"score.crashed.title", "score.crashed.subtitle"};
        // Ordered by stars from one up, so the key for two stars is at index 1.
        text.SuccessKeys = {"score.success.stars1", "score.success.stars2", "score.success.stars3"};
        text.successSubtitleParent = element("score_success_subtitle");
        text.successSubtitle = root.Find<LocalizedText>("score_progress_text");
        text.levelNumber = root.Find<engine::Label>("score_level_number");
        // The cast succeeds exactly when `endless` is set, since that flag chose the text's class.
        // The same flag chose the class of `screen`, which is what makes the unchecked static_cast
        // below valid; keep the choices together if one of them changes.
        if (auto* endlessText = dynamic_cast<EndlessModeScoreScreenText*>(&text)) {
            // These replace the three star keys set above: endless results are worded by five
            // bands, with band 0 at index 0.
            endlessText->SuccessKeys = {"score.endless.band0", "score.endless.band1",
                                        "score.endless.band2", "score.endless.band3",
                                        "score.endless.band4"};
            endlessText->NewBestId = "score.endless.new_best";
            endlessText->scoreText = root.Find<engine::Label>("score_endless_score");
            endlessText->bestScoreText = root.Find<engine::Label>("score_endless_best");
            endlessText->endlessScoreScreen = static_cast<EndlessModeScoreScreen&>(screen);
        }
        screen.text = text;
    }
    if (engine::SceneObject* bar = element("score_progress")) {
        auto& progress = bar->AddComponent<ScoreScreenProgressBar>();
        progress.fill = root.Find<engine::Image>("score_progress_fill");
        progress.border = root.Find<engine::Image>("score_progress_border");
        progress.successBorderSprite = "score_bar";
        progress.timeoutBorderSprite = "score_bar_timeout";
        progress.timeoutColor = {0.13f, 0.19f, 0.25f, 1};
        screen.progressBar = progress;
    }
    if (engine::SceneObject* row = element("score_stars")) {
        auto& stars = row->AddComponent<ScoreScreenStars>();
        for (const char* id : {"score_star1", "score_star2", "score_star3"}) {
            // The entry is added even when the element is missing, so positions keep matching star
            // numbers: without score_star2 the list still has three entries and score_star3 stays
            // at index 2.
            stars.stars.emplace_back(element(id));
            // Every star carries its own PlayOnEnable, so the sound belongs to the star's
            // appearance and not to the row's.
            if (engine::SceneObject* star = element(id))
                star->AddComponent<PlayOnEnable>().Clip = engine::Audio::Clip("star");
        }
        screen.stars = stars;
    }
    if (engine::SceneObject* row = element("score_buttons")) {
        ScoreScreenButtons& buttons = endless ? row->AddComponent<EndlessModeScoreScreenButtons>()
                                              : row->AddComponent<ScoreScreenButtons>();
        buttons.restartButton = root.Find<engine::Button>("score_restart");
        buttons.homeButton = root.Find<engine::Button>("score_level_list");
        // The back press is tied to the level list button, so leaving by either goes through the
        // same click handling.
        if (engine::Button* home = buttons.homeButton.Get())
            home->Object().AddComponent<ClickOnBackPress>();
        buttons.nextLevelButton = root.Find<engine::Button>("score_next");
        // A disabled next level shows only through its image's alpha.
        if (engine::Button* next = buttons.nextLevelButton.Get()) next->Disabled = next->Normal;
        screen.buttons = buttons;
    }
}

}  // namespace game
