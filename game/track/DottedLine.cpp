/*
 * Shows dots as child objects that are made once and then switched on and off. A draw that places
 * dots takes them from index 0 upwards, then hides those beyond the last one used.
 */
#include "game/track/DottedLine.h"

#include "engine/scene/SceneObject.h"
#include "game/core/SortingLayers.h"

namespace game {

void DottedLine::Awake() {
    for (int i = 0; i < PoolInitialSize; ++i) Dot(static_cast<size_t>(i)).SetActive(false);
}

engine::SceneObject& DottedLine::Dot(size_t index) {
    // Grows the pool up to the index asked for, so a dot's place in the list matches its name.
    while (dots.size() <= index) {
        engine::SceneObject& dot =
            engine::SceneObject::Create(std::to_string(dots.size()), &Object());
        dot.transform.SetLocalScale({Size, Size, 1});
        auto& sprite = dot.AddComponent<engine::SpriteRenderer>();
        sprite.art = DotSprite;
        sprite.sortingLayer = SortingLayers::Effects;
        sprite.sortingOrder = SortingOrder;
        dots.push_back(&dot);
    }
    return *dots[index];
}

void DottedLine::HideFrom(size_t index) {
    for (size_t i = index; i < dots.size(); ++i) dots[i]->SetActive(false);
}

// A dot every Delta while more than Delta is left to the end.
void DottedLine::DrawDottedLine(engine::Vec2 start, engine::Vec2 end) {
    float length = engine::Vec2::Distance(start, end);
    if (length < 1) return;
    engine::Vec2 step = (end - start) / length;
    size_t used = 0;
    // For a length of 1 and a Delta of 0.3, dots fall at 0, 0.3 and 0.6; at 0.9 only 0.1 is left
    // and the loop ends. Delta must be above 0, or it would not end.
    for (float at = 0; length - at > Delta; at += Delta) {
        engine::SceneObject& dot = Dot(used++);
        dot.SetActive(true);
        dot.transform.SetPosition(start + step * at);
    }
    HideFrom(used);
}

void DottedLine::DrawDotAt(std::span<const engine::Vec3> worldPos) {
    for (size_t i = 0; i < worldPos.size(); ++i) {
        engine::SceneObject& dot = Dot(i);
        dot.SetActive(true);
        dot.transform.SetPosition(worldPos[i]);
    }
    HideFrom(worldPos.size());
}

int DottedLine::ActiveDots() const {
    int active = 0;
    for (const auto* dot : dots) active += dot->ActiveSelf();
    return active;
}

}  // namespace game
