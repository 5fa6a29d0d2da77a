#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class SceneObject;
}

namespace game {

class ScrollList;

// The tutorial has no endless mode: while its card is selected the mode buttons go,
// and an endless player is moved to the timed mode for it (not kept), and back on
// reaching a level card.
class DisableModeButtonOnTutorialLevel : public engine::Component {
public:
    engine::ObjectRef<ScrollList> list;
    engine::ObjectRef<engine::SceneObject> modeButtons;

    bool TemporarilySwitchedToTimed() const { return temporarySwitchedToTimedMode; }

    void Start() override;

private:
    void SelectedIndexChanged(int index);

    bool temporarySwitchedToTimedMode = false;
};

}  // namespace game
