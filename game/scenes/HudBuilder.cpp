/*
 * Builds the screens of a level and wires their elements to the components that drive them. Each
 * screen comes from FlowSceneBuilder::BuildScreen, and its elements are then found by id under its
 * root. The pause menu and the quick restart have a separate driver object that holds their
 * component, while their canvas starts switched off. The fixer collects what the endless mode
 * hides and what it shows.
 */
#include "game/scenes/HudBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/effects/BackgroundPanel.h"
#include "game/level/EndlessModeLevelFixer.h"
#include "game/scenes/FlowSceneBuilder.h"
#include "game/ui/ClickOnBackPress.h"
#include "game/ui/EndlessModeUI.h"
#include "game/ui/LeftTimerPulseEffect.h"
#include "game/ui/LevelProgressUI.h"
#include "game/ui/LevelTimerUI.h"
#include "game/ui/LevelUI.h"
#include "game/ui/PauseButton.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/PauseMenuAnimation.h"
#include "game/ui/PauseMenuSoundButton.h"
#include "game/ui/QuickRestartButton.h"

namespace game {

void HudBuilder::Build(EndlessModeLevelFixer& fixer) {
    BuildPauseMenu();
    BuildEndless(fixer);
    engine::Canvas* hud = FlowSceneBuilder::BuildScreen("hud");
    if (!hud) return;
    engine::RectTransform& root = *hud->Object().GetComponent<engine::RectTransform>();
    // Gives null for an id the layout lacks, so each piece below is wired only if it is there.
    auto element = [&root](const char* id) -> engine::SceneObject* {
        engine::RectTransform* found = root.Find(id);
        return found ? &found->Object() : nullptr;
    };
    hud->Object().AddComponent<LevelUI>().UIParent = hud->Object();
    if (engine::SceneObject* fill = element("hud_timer_fill")) fill->AddComponent<LevelTimerUI>();
    // The animator is taken from the dial itself and is null if the dial has none.
    if (engine::SceneObject* dial = element("hud_timer_dial"))
        dial->AddComponent<LeftTimerPulseEffect>().animator =
            dial->GetComponent<engine::Animator>();
    if (engine::SceneObject* bar = element("hud_progress_bar")) {
        auto& progress = bar->AddComponent<LevelProgressUI>();
        // The fill and the flash are searched from the root, so they need not lie under the bar.
        // Either may be null.
        progress.progressBar = root.Find<engine::Image>("hud_progress_fill");
        progress.flashImage = root.Find<engine::Image>("hud_progress_flash");
    }
    if (engine::SceneObject* pause = element("hud_pause")) {
        pause->AddComponent<PauseButton>();
        // A back press during play acts as a click on the pause button; in the pause menu the
        // resume button gets the same component.
        pause->AddComponent<ClickOnBackPress>();
    }
    // The pause button stays in the endless mode; the time and the goal do not.
    for (const char* id : {"hud_timer_dial", "hud_timer", "hud_progress", "hud_progress_bar"})
        if (engine::SceneObject* piece = element(id)) fixer.DisableList.emplace_back(piece);
    BuildQuickRestart();
}

// Built switched off: the endless mode switches it on.
void HudBuilder::BuildEndless(EndlessModeLevelFixer& fixer) {
    engine::Canvas* canvas = FlowSceneBuilder::BuildScreen("hud_endless");
    if (!canvas) return;
    engine::RectTransform& root = *canvas->Object().GetComponent<engine::RectTransform>();
    auto& ui = canvas->Object().AddComponent<EndlessModeUI>();
    // The ids come from EndlessModeUI, so a renamed element in the layout has to be changed there
    // as well.
    ui.currentScoreText = root.Find<engine::Label>(EndlessModeUI::kScoreId);
    ui.bestScoreText = root.Find<engine::Label>(EndlessModeUI::kBestId);
    if (engine::RectTransform* best = root.Find(EndlessModeUI::kBestParentId))
        ui.bestScoreParent = best->Object();
    canvas->Object().SetActive(false);
    // Only the root is handed over, as it is the one object switched off here.
    fixer.ActivateList.emplace_back(&canvas->Object());
}

// The component sits on the driver, which stays active while the canvas below it is switched off.
// On the canvas it would be switched off along with the screen it is meant to show.
void HudBuilder::BuildQuickRestart() {
    engine::SceneObject& driver = engine::SceneObject::Create("Quick Restart");
    engine::Canvas* canvas = FlowSceneBuilder::BuildScreen("quick_restart", &driver);
    if (!canvas) return;
    canvas->Object().SetActive(false);
    engine::RectTransform& root = *canvas->Object().GetComponent<engine::RectTransform>();
    auto& quick = driver.AddComponent<QuickRestartButton>();
    quick.screen = canvas->Object();
    // The group and the button are two components of the same element, so both are looked up by
    // one id.
    quick.group = root.Find<engine::CanvasGroup>("quick_restart_button");
    quick.button = root.Find<engine::Button>("quick_restart_button");
}

// Split like the quick restart: the driver holds PauseMenu and its animation and stays active,
// while the canvas is what gets shown and hidden.
void HudBuilder::BuildPauseMenu() {
    engine::SceneObject& driver = engine::SceneObject::Create("Pause Menu");
    engine::Canvas* canvas = FlowSceneBuilder::BuildScreen("pause_menu", &driver);
    if (!canvas) return;
    canvas->Object().SetActive(false);  // never drawn before the first pause
    engine::RectTransform& root = *canvas->Object().GetComponent<engine::RectTransform>();
    auto& menu = driver.AddComponent<PauseMenu>();
    menu.menu = canvas->Object();
    menu.UIParent = root.Find<engine::CanvasGroup>("pause_group");
    // The panel is added to the layout's blur element; without that element `menu.blur` stays
    // empty and the rest of the menu is still wired.
    if (engine::RectTransform* blur = root.Find("pause_blur")) {
        auto& panel = blur->Object().AddComponent<BackgroundPanel>();
        panel.backgroundColor = {0.06f, 0.09f, 0.12f, 0.62f};
        panel.fadeTime = 0.3f;
        // The fade must not depend on the game's time scale, which a pause may have changed.
        panel.ignoreTimeScale = true;
        menu.blur = panel;
    }
    // Find gives null for a missing id, so any of these references may be empty. The resume button
    // is checked below for that reason.
    menu.resumeButton = root.Find<engine::Button>("pause_resume");
    menu.restartButton = root.Find<engine::Button>("pause_restart");
    menu.homeButton = root.Find<engine::Button>("pause_home");
    menu.musicButton = root.Find<engine::Button>("pause_music");
    menu.soundButton = root.Find<engine::Button>("pause_sound");
    // A back press on the open menu resumes the game, as a click on this button does.
    if (engine::Button* resume = menu.resumeButton.Get())
        resume->Object().AddComponent<ClickOnBackPress>();

    auto& animation = driver.AddComponent<PauseMenuAnimation>();
    // The panel is listed first, then the buttons from resume to home. An element without an
    // animator is left out.
    for (const char* id : {"pause_panel", "pause_resume", "pause_restart", "pause_home"})
        if (auto* animator = root.Find<engine::Animator>(id))
            animation.animationsToPlay.emplace_back(animator);
    // Adds the switch component to an element that menu.musicButton or menu.soundButton already
    // refers to, and names its sprites for the on and muted states. Null when the element is
    // missing.
    auto soundButton = [&root](const char* id, const char* on, const char* mute) {
        PauseMenuSoundButton* button = nullptr;
        if (engine::RectTransform* found = root.Find(id)) {
            button = &found->Object().AddComponent<PauseMenuSoundButton>();
            button->Sprite_On = on;
            button->Sprite_Mute = mute;
        }
        return button;
    };
    animation.MusicButton = soundButton("pause_music", "ui_music_on", "ui_music_off");
    animation.SoundButton = soundButton("pause_sound", "ui_sound_on", "ui_sound_off");
}

}  // namespace game
