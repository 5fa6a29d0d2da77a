#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/core/Singleton.h"

namespace game {

// Holds the templates that many objects share: the path connector and crash debris.
class BasicSpawner : public Singleton<BasicSpawner> {
public:
    const engine::TemplateBase* pathConnectorTemplate = nullptr;
    const engine::TemplateBase* debrisTemplate = nullptr;

    // None when the scene has no BasicSpawner.
    static const engine::TemplateBase* PathConnectorTemplate();
    static const engine::TemplateBase* DebrisTemplate();
};

}  // namespace game
