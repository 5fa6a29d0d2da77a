#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class RectTransform;
}

namespace game {

// Fills every card again when the cloud save arrives with other records.
class LevelListUpdateOnCloudLoad : public engine::Component {
public:
    engine::ObjectRef<engine::RectTransform> contentBox;

    void Start() override;

private:
    void Refresh();
};

}  // namespace game
