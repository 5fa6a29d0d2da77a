#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace game {

class ListItem;
class ScrollList;

// A card's play button for one game mode: locked, or pulsing while the list rests.
class PlayButton : public engine::Component {
public:
    static constexpr const char* kPlayAnimation = "Pulse";
    float pulseEvery = 1.6f;  // seconds between pulses while the list rests

    engine::ObjectRef<engine::Button> button;
    engine::ObjectRef<ListItem> item;

    bool Locked() const { return locked; }
    void Init();
    void SetLocked(bool value);
    void OnClickPlay();

    void Update() override;

private:
    engine::ObjectRef<engine::Animator> animator;
    engine::ObjectRef<ScrollList> scrollList;
    bool locked = false;
    bool subscribed = false;
    float sincePulse = 0;
};

}  // namespace game
