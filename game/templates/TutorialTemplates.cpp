#include "game/templates/TutorialTemplates.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/core/SortingLayers.h"
#include "game/tutorial/DragOnVehicle.h"
#include "game/tutorial/TapOnVehicle.h"

namespace game {
namespace {

// The fingertip is at the top left of the art: the hand is drawn beside the train's
// centre so the finger rests on it.
void AddHand(engine::SceneObject& root) {
    engine::SceneObject& art = engine::SceneObject::Create("Hand", &root);
    art.transform.SetLocalPosition(
        {TutorialTemplates::kHandSize * 0.1f, -TutorialTemplates::kHandSize * 0.35f, 0});
    auto& sprite = art.AddComponent<engine::SpriteRenderer>();
    sprite.art = "tutorial_hand";
    sprite.size = {TutorialTemplates::kHandSize, TutorialTemplates::kHandSize};
    sprite.sortingLayer = SortingLayers::Overlay;
}

auto DragHand(float angle) {
    return [angle](engine::SceneObject& root) {
        AddHand(root);
        root.AddComponent<DragOnVehicle>().Angle = angle;
    };
}

}  // namespace

const engine::Template<TapOnVehicle>& TutorialTemplates::TapHand() {
    static const engine::Template<TapOnVehicle> hand("Tap Hand", [](engine::SceneObject& root) {
        AddHand(root);
        root.AddComponent<TapOnVehicle>();
    });
    return hand;
}

// Up the screen towards the upper track, and back down.
const engine::Template<DragOnVehicle>& TutorialTemplates::DragUpHand() {
    static const engine::Template<DragOnVehicle> hand("Drag Up Hand", DragHand(30));
    return hand;
}

const engine::Template<DragOnVehicle>& TutorialTemplates::DragDownHand() {
    static const engine::Template<DragOnVehicle> hand("Drag Down Hand", DragHand(150));
    return hand;
}

}  // namespace game
