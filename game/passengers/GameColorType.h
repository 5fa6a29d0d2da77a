#pragma once

#include "engine/math/Rgba.h"
#include "engine/scene/Component.h"
#include "game/passengers/ColorType.h"

namespace engine {
class SceneObject;
}

namespace game {

// The colour of a train, station or passenger, on the root of its object tree. A
// passenger boards only a vehicle of its own colour.
class GameColorType : public engine::Component {
public:
    ColorType colorType = ColorType::None;

    engine::Rgba MyColor() const { return GetColor(colorType); }
    ColorType MyColorType() const { return colorType; }
    void SetColor(ColorType type) { colorType = type; }

    static engine::Rgba DefaultColor() { return ColorOf(ColorType::None); }
    static engine::Rgba GetColor(ColorType type) { return ColorOf(type); }
    static bool Match(const GameColorType* a, const GameColorType* b) {
        return a && b && a->colorType == b->colorType;
    }
    static bool Match(const engine::SceneObject& a, const engine::SceneObject& b);
};

}  // namespace game
