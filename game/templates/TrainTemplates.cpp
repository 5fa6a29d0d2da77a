#include "game/templates/TrainTemplates.h"

#include <array>
#include <memory>
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "game/core/GameLayers.h"
#include "game/passengers/GameColorType.h"
#include "game/vehicles/Train.h"
#include "game/vehicles/TrainCarriage.h"
#include "game/vehicles/TrainPathQueue.h"
#include "game/vehicles/VehicleMovement.h"

namespace game {
namespace {

// A driving part: movement, dynamic body, trigger box.
void AddVehiclePart(engine::SceneObject& part, float length) {
    part.SetLayer(GameLayers::Vehicle);
    part.SetTag("Vehicle");
    part.AddComponent<VehicleMovement>();
    part.AddComponent<engine::Rigidbody2D>().bodyType = engine::BodyType::Dynamic;
    auto& box = part.AddComponent<engine::BoxCollider2D>();
    box.size = {length, TrainTemplates::kWidth};
    box.isTrigger = true;
}

size_t Slot(ColorType color) {
    return static_cast<size_t>(color);
}

}  // namespace

const engine::Template<TrainCarriage>& TrainTemplates::CarriageOf(ColorType color) {
    static std::array<std::unique_ptr<engine::Template<TrainCarriage>>, 7> templates;
    auto& slot = templates[Slot(color)];
    if (!slot)
        slot = std::make_unique<engine::Template<TrainCarriage>>(
            std::string(ColorName(color)) + "Carriage", [color](engine::SceneObject& root) {
                root.AddComponent<GameColorType>().colorType = color;
                AddVehiclePart(root, kCarriageLength);
                root.AddComponent<TrainCarriage>();
            });
    return *slot;
}

const engine::Template<Train>& TrainTemplates::TrainOf(ColorType color) {
    static std::array<std::unique_ptr<engine::Template<Train>>, 7> templates;
    auto& slot = templates[Slot(color)];
    if (!slot)
        slot = std::make_unique<engine::Template<Train>>(
            std::string(ColorName(color)) + "Train", [color](engine::SceneObject& root) {
                root.SetTag("Vehicle");
                root.SetLayer(GameLayers::Vehicle);
                root.AddComponent<GameColorType>().colorType = color;
                AddVehiclePart(engine::SceneObject::Create("Engine", &root), kEngineLength);
                auto& train = root.AddComponent<Train>();
                train.carriageSettings = {&CarriageOf(color), kCarriageSpacing, 0};
                root.AddComponent<TrainPathQueue>();
            });
    return *slot;
}

}  // namespace game
