/*
 * Connects the settings widgets to the managers behind them and copies the current values back
 * into the widgets. Awake subscribes the widgets: some handlers hand the new value straight to its
 * manager, while music, effects, contrast and text size go through methods here that do more.
 * UpdateToggles is the way back, from managers to widgets. Input follows the camera, opened when
 * it reaches this screen and closed when it leaves; the home button, a left swipe and the right
 * arrow lead to OnClickHome.
 */
#include "game/ui/SettingsScreen.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/audio/SoundManager.h"
#include "game/audio/VibrationManager.h"
#include "game/core/Palette.h"
#include "game/effects/AccessibilitySettings.h"
#include "game/effects/ReducedMotion.h"
#include "game/passengers/ColorSymbol.h"
#include "game/services/AchievementsManager.h"
#include "game/services/SDKManager.h"
#include "game/track/PathMeshGenerator.h"
#include "game/ui/ArrowButtonsUI.h"
#include "game/ui/CameraMovement.h"
#include "game/ui/CreditsScreen.h"
#include "game/ui/GestureHandler.h"
#include "game/ui/LanguageSelectionScreen.h"
#include "game/ui/UIButton.h"

namespace game {

void SettingsScreen::Awake() {
    BaseUIScreen::Awake();
    // No sign-in on this platform; the achievements are the desktop service's own.
    if (engine::SceneObject* signIn = signInButton.Get()) signIn->SetActive(false);
    if (engine::SceneObject* achievements = achievementsButton.Get())
        if (auto* button = achievements->GetComponent<engine::Button>())
            button->OnClick.Subscribe(*this, [] { AchievementsManager::ShowAchievementUI(); });
    // The switch's new value is dropped: OnClickMusic asks SoundManager to toggle, and the switch
    // is then set from the resulting volume.
    if (MusicButton) MusicButton->OnValueChanged.Subscribe(*this, [this](bool) { OnClickMusic(); });
    if (EffectsButton)
        EffectsButton->OnValueChanged.Subscribe(*this, [this](bool) { OnClickEffects(); });
    if (VibrationButton)
        VibrationButton->OnValueChanged.Subscribe(
            *this, [](bool on) { VibrationManager::SetVibrationEnabled(on); });
    if (ReducedMotionButton)
        ReducedMotionButton->OnValueChanged.Subscribe(
            *this, [](bool on) { ReducedMotion::SetEnabled(on); });
    if (SymbolsButton)
        SymbolsButton->OnValueChanged.Subscribe(
            *this, [](bool on) { AccessibilitySettings::SetSymbolsShown(on); });
    if (HighContrastButton)
        HighContrastButton->OnValueChanged.Subscribe(*this,
                                                     [this](bool on) { OnClickHighContrast(on); });
    if (TextSizeButton) TextSizeButton->OnClick.Subscribe(*this, [this] { OnClickTextSize(); });
    // Withdrawing consent here stops analytics at once, as declining the notice does.
    if (AnalyticsButton)
        AnalyticsButton->OnValueChanged.Subscribe(
            *this, [](bool on) { SDKManager::SetDataCollectionAllowed(on); });
    if (languageButton) languageButton->OnClick.Subscribe(*this, [this] { OnClickLanguage(); });
    if (creditsButton) creditsButton->OnClick.Subscribe(*this, [this] { OnClickCredits(); });
    if (homeButton)
        homeButton->OnClick.Subscribe(*this,
                                      [this] { IfActivePerformAction([this] { OnClickHome(); }); });
    // Without this the switches would stand as built until a music, effects or text size click
    // refreshed them.
    UpdateToggles();
}

// Reads what is in force rather than what was clicked. Symbols and contrast are written through
// AccessibilitySettings but read from ColorSymbol and Palette, so a change to how they are kept
// has to cover both ends.
void SettingsScreen::UpdateToggles() {
    if (MusicButton) MusicButton->SetIsOn(SoundManager::GlobalMusicVolume() == 1);
    if (EffectsButton) EffectsButton->SetIsOn(SoundManager::GlobalSoundVolume() == 1);
    if (VibrationButton) VibrationButton->SetIsOn(VibrationManager::VibrationEnabled());
    if (ReducedMotionButton) ReducedMotionButton->SetIsOn(ReducedMotion::Enabled());
    if (SymbolsButton) SymbolsButton->SetIsOn(ColorSymbol::Shown());
    if (HighContrastButton) HighContrastButton->SetIsOn(Palette::HighContrast());
    if (TextSizeValue)
        TextSizeValue->Text = std::to_string(AccessibilitySettings::TextSize()) + "%";
    if (AnalyticsButton) AnalyticsButton->SetIsOn(SDKManager::DataCollectionAllowed());
}

// cameraMovement has to be set before this is called: unlike the arrows and the home button, it is
// used without a test.
void SettingsScreen::AddCameraEvent() {
    cameraMovement->OnSettingsScreen.Subscribe(*this, [this] {
        MakeInteractable();
        // Only the right arrow: the main screen lies on that side, and this is the arrow
        // AddArrowsEvent listens to.
        if (arrows) arrows->ShowSides(false, true);
        if (homeButton) homeButton->FadeIn();
        if (arrows) arrows->FadeIn();
    });
    // Credits are an overlay of this screen alone: they go when the camera leaves.
    cameraMovement->OnLeavingSettingsScreen.Subscribe(*this, [this] {
        if (creditsScreen && creditsScreen->Shown()) creditsScreen->Hide();
        DisableInteractable();
        if (homeButton) homeButton->FadeOut();
        if (arrows) arrows->FadeOut();
    });
}

void SettingsScreen::AddGestureEvent() {
    gesture->OnSwipeLeft.Subscribe(*this,
                                   [this] { IfActivePerformAction([this] { OnClickHome(); }); });
}

void SettingsScreen::AddArrowsEvent() {
    arrows->OnRightArrowClicked.Subscribe(
        *this, [this] { IfActivePerformAction([this] { OnClickHome(); }); });
}

// Only starts the camera's move. Input is closed by the leaving event, not here, and without a
// cameraMovement nothing happens.
void SettingsScreen::OnClickHome() {
    if (cameraMovement) cameraMovement->MoveToMainScreen();
}

// The volumes are switches: exactly 1 is on, anything else counts as off.
void SettingsScreen::OnClickMusic() {
    SoundManager::ToggleMusicVolume();
    UpdateToggles();
}

void SettingsScreen::OnClickEffects() {
    // Toggled first, so that UpdateToggles reads the new volume.
    SoundManager::ToggleSoundVolume();
    UpdateToggles();
}

// Repaints in place what was already built in the old colours: the canvas this screen is on, the
// camera's background and the roads of the scene.
void SettingsScreen::OnClickHighContrast(bool on) {
    // Repainting rebuilds the road meshes, so a call that changes nothing stops here.
    if (on == Palette::HighContrast()) return;
    // Has to come before the repainting, which takes its colours from Palette.
    AccessibilitySettings::SetHighContrast(on);
    if (auto* canvas = Object().GetComponentInParent<engine::Canvas>())
        Palette::ApplyTo(canvas->Object());
    if (cameraMovement)
        if (auto* camera = cameraMovement->Object().GetComponent<engine::Camera>())
            camera->background = Palette::Ground();
    // The menu's map behind the screen too.
    engine::Scene& scene = Object().GetScene();
    for (size_t i = 0; i < scene.RootCount(); ++i)
        for (PathMeshGenerator* road : scene.Root(i).GetComponentsInChildren<PathMeshGenerator>())
            if (road->roadMaterial) {
                // The material gets its colour before the mesh is made again; a road without a
                // material is left as it is.
                road->roadMaterial->color = Palette::Track();
                road->GenerateMesh();
            }
}

void SettingsScreen::OnClickTextSize() {
    AccessibilitySettings::NextTextSize();
    // The button itself shows no size; this writes the new percentage into TextSizeValue.
    UpdateToggles();
}

void SettingsScreen::OnClickLanguage() {
    IfActivePerformAction([this] {
        if (LanguageScreen) LanguageScreen->Show();
    });
}

void SettingsScreen::OnClickCredits() {
    IfActivePerformAction([this] {
        if (creditsScreen) creditsScreen->Show();
    });
}

}  // namespace game
