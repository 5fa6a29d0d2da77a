#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Template.h"

namespace game {

class Cloud;
class ExitCorrect;
class ExitHover;
class IncomingArrow;
class PulseEffect;

// The effects' pictures: the icons over vehicles, the marks at track ends and the
// route pulse. Their looks are in assets/effects/.
class EffectTemplates {
public:
    static const engine::Template<engine::SceneObject>& TapIcon();
    static const engine::Template<engine::SceneObject>& DragIcon();
    static const engine::Template<engine::SceneObject>& CautionIcon();
    static const engine::Template<engine::SceneObject>& FillComplete();
    static const engine::Template<PulseEffect>& Pulse();
    static const engine::Template<engine::SceneObject>& ExitIdle();
    static const engine::Template<ExitHover>& ExitHoverMark();
    static const engine::Template<ExitCorrect>& ExitCorrectMark();
    static const engine::Template<IncomingArrow>& Arrow();
    static const engine::Template<Cloud>& CloudOf();
    // The map's weather, at `center`, blowing from `windDegrees`, filling `radius`.
    static void BuildEnvironment(engine::Vec2 center, float radius, float windDegrees);
};

}  // namespace game
