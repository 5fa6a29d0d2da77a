#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/ScoreScreenResult.h"

namespace game {

class BackgroundPanel;
class ScoreScreenBadge;
class ScoreScreenButtons;
class ScoreScreenProgressBar;
class ScoreScreenStars;
class ScoreScreenStartIcon;
class ScoreScreenText;

// How the level went, shown when it ends: the result icon, then the badge, texts and
// progress bar, the buttons, and the stars one by one. Every piece may be missing.
class ScoreScreen : public engine::Component {
public:
    // From the core animations to the buttons.
    static constexpr float kWaitButtons = 0.5f;

    // The screen's own tree, hidden until the level ends; this driver stays active.
    engine::ObjectRef<engine::SceneObject> screen;
    engine::ObjectRef<ScoreScreenStartIcon> icon;
    engine::ObjectRef<ScoreScreenBadge> badge;
    engine::ObjectRef<ScoreScreenStars> stars;
    engine::ObjectRef<ScoreScreenText> text;
    engine::ObjectRef<ScoreScreenProgressBar> progressBar;
    engine::ObjectRef<ScoreScreenButtons> buttons;
    engine::ObjectRef<engine::SceneObject> iconParent;
    engine::ObjectRef<engine::SceneObject> otherUiParent;
    engine::ObjectRef<BackgroundPanel> blur;

    // From the level's end to the animations.
    virtual float InitialWaitSuccess() const { return 0; }
    virtual float InitialWaitCrash() const { return 0.5f; }

    // What is shown, as the level ended.
    const ScoreScreenResult& Shown() const { return shown; }
    bool ButtonsShown() const { return buttonsShown; }

    void Start() override;
    void Update() override;

    virtual void Show(LevelResult result);

protected:
    virtual void StartAnimations();
    virtual void FadeInBlur();
    virtual void PlayIconAnimation();
    virtual void StartCoreAnimations();
    virtual void ShowButtonsWithDelay();
    virtual void ShowStarsWithDelay();
    virtual void ShowButtons();
    virtual void ShowStars();

private:
    ScoreScreenResult shown;
    bool buttonsShown = false;
};

}  // namespace game
