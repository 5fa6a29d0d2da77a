#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace game {

class LocalizedText;

// The tutorial's instruction, a row of progress circles, the skip button, and the
// panel that fades out when the level ends.
class TutorialUI : public engine::Component {
public:
    static constexpr float kFadeOutTime = 0.5f;
    static constexpr float kFadeInTime = 0.5f;

    std::vector<std::string> TranslationsNames;
    std::vector<engine::ObjectRef<engine::Animator>> circles;
    engine::ObjectRef<engine::Animator> Panel;
    engine::ObjectRef<LocalizedText> localizedText;
    engine::ObjectRef<engine::Button> skipButton;

    int Index() const { return index; }
    void ShowNext();
    void FadeOutText();
    void SkipButtonDown() { OnSkipButtonDown.Raise(); }

    engine::Event<> OnSkipButtonDown;

    void Start() override;

private:
    void FadeTextTo(float alpha, float seconds);
    void LevelOver();

    int index = -1;
};

}  // namespace game
