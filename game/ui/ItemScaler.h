#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/Range.h"

namespace engine {
class RectTransform;
}

namespace game {

// A card's size by its nearness to the list's centre line: t 1 on the line, 0 far off.
class ItemScaler : public engine::Component {
public:
    bool scaleHeight = true;
    Range Height{230, 300};
    bool scaleWidth = true;
    Range Width{900, 960};
    bool applySmoothing = false;
    float smoothingFactor = 0.5f;

    bool UpdatedLayout() const { return updatedLayout; }
    void Scale(float t);

private:
    engine::ObjectRef<engine::RectTransform> rect;
    float cacheT = 0;
    bool updatedLayout = false;
};

}  // namespace game
