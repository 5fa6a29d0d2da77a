#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"

namespace game {

// Up to three stars, one after another.
class ScoreScreenStars : public engine::Component {
public:
    std::vector<engine::ObjectRef<engine::SceneObject>> stars;
    // From the start of the core animations to the first star.
    float DelaySpawn = 0.75f;
    float DelayNextStar = 0.5f;

    void ShowStars(int count);

    void Awake() override;

private:
    void ShowStar(int index, int count);
};

}  // namespace game
