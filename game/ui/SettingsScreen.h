#pragma once

#include "engine/scene/ObjectRef.h"
#include "game/ui/BaseUIScreen.h"

namespace engine {
class Button;
class Label;
class SceneObject;
class Toggle;
}  // namespace engine

namespace game {

class CreditsScreen;
class LanguageSelectionScreen;
class UIButton;

// The left-hand screen: music, sound, vibration, reduced-motion, colour-symbol,
// high-contrast and usage-data switches and the text size, which are kept, the language
// list and the credits.
class SettingsScreen : public BaseUIScreen {
public:
    engine::ObjectRef<engine::Toggle> MusicButton, EffectsButton, VibrationButton,
        ReducedMotionButton, SymbolsButton, HighContrastButton, AnalyticsButton;
    // Steps through the text sizes; its value shows the one chosen.
    engine::ObjectRef<engine::Button> TextSizeButton;
    engine::ObjectRef<engine::Label> TextSizeValue;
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
    // The screen this one sits on takes the palette at once; later screens are built in it.
    void OnClickHighContrast(bool on);
    void OnClickTextSize();
    // Every switch shows what is kept.
    void UpdateToggles();

    void Awake() override;

protected:
    void AddCameraEvent() override;
    void AddGestureEvent() override;
    void AddArrowsEvent() override;
};

}  // namespace game
