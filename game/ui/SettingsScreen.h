#pragma once

#include "engine/scene/ObjectRef.h"
#include "game/ui/BaseUIScreen.h"

namespace engine {
class Button;
class SceneObject;
class Toggle;
}  // namespace engine

namespace game {

class CreditsScreen;
class LanguageSelectionScreen;
class UIButton;

// The left-hand screen: music, sound, vibration, reduced-motion and usage-data switches,
// which are kept, the language list and the credits.
class SettingsScreen : public BaseUIScreen {
public:
    engine::ObjectRef<engine::Toggle> MusicButton, EffectsButton, VibrationButton,
        ReducedMotionButton, AnalyticsButton;
    engine::ObjectRef<engine::Button> languageButton, creditsButton;
    engine::ObjectRef<LanguageSelectionScreen> LanguageScreen;
    engine::ObjectRef<CreditsScreen> creditsScreen;
    engine::ObjectRef<UIButton> homeButton;
    // Shown only where a game service signs in; this platform has none.
    engine::ObjectRef<engine::SceneObject> signInButton, achievementsButton;

    void OnClickHome();
    void OnClickMusic();
    void OnClickEffects();
    void OnClickLanguage();
    void OnClickCredits();
    // Every switch shows what is kept.
    void UpdateToggles();

    void Awake() override;

protected:
    void AddCameraEvent() override;
    void AddGestureEvent() override;
    void AddArrowsEvent() override;
};

}  // namespace game
