#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Template.h"
#include "game/effects/EndPointAnimation.h"
#include "game/effects/ExitCorrect.h"
#include "game/effects/ExitHover.h"
#include "game/effects/IncomingArrow.h"

namespace game {

class GameColorType;
class Path;
class PathEndPoints;
class Vehicle;

// On a level track with end marks: the idle mark, hover glow, correct-exit mark and
// incoming arrow at each end. The hover and the arrow follow the track's
// EndPointAnimator; the loop pulse asks for the correct-exit mark itself.
class EndPointAnimatorHandler : public engine::Component {
public:
    const engine::Template<engine::SceneObject>* ExitIdleTemplate = nullptr;
    const engine::Template<ExitHover>* ExitHoverTemplate = nullptr;
    const engine::Template<ExitCorrect>* ExitCorrectTemplate = nullptr;
    const engine::Template<IncomingArrow>* IncomingArrowTemplate = nullptr;

    // Before the first frame these do nothing.
    void PlayHover(Vehicle& vehicle);
    void StopHover(Vehicle& vehicle);
    void PlayIncomingArrow(Vehicle& vehicle);
    void StopIncomingArrow(Vehicle& vehicle);
    void PlayCorrect(Vehicle& vehicle);
    void StopCorrect(Vehicle& vehicle);

    Path* GetPath() const;
    PathEndPoints* GetEndPoints() const { return endPoints; }
    GameColorType* GetColorType() const { return myColorType; }
    const EndPointAnimation<ExitHover>* Hover() const { return hover ? &*hover : nullptr; }
    const EndPointAnimation<ExitCorrect>* Correct() const { return correct ? &*correct : nullptr; }
    const EndPointAnimation<IncomingArrow>* Arrow() const {
        return incomingArrow ? &*incomingArrow : nullptr;
    }

    // One copy of `main` under the handler's object, at the end `direction` answers.
    template <class T>
    static T* CreateInstance(EndPointAnimatorHandler& handler, const engine::Template<T>* main,
                             Direction direction);

    void Start() override;

private:
    PathEndPoints* endPoints = nullptr;
    GameColorType* myColorType = nullptr;
    std::optional<EndPointAnimation<ExitHover>> hover;
    std::optional<EndPointAnimation<ExitCorrect>> correct;
    std::optional<EndPointAnimation<IncomingArrow>> incomingArrow;
};

}  // namespace game
