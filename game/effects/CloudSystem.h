#pragma once

#include <vector>

#include "engine/scene/ObjectRef.h"
#include "engine/scene/Template.h"
#include "game/core/Range.h"

namespace game {

class Cloud;
class EnvironmentEffects;

// Clouds that appear on an arc of the spawn circle and drift across the map, one every
// few seconds, or a sky already full when the level opens.
class CloudSystem {
public:
    // A spawn interval is never shorter than this, and a prewarm makes at most so many.
    static constexpr float kShortestInterval = 0.1f;
    static constexpr int kMostPrewarmClouds = 64;
    static constexpr int kMostPooledClouds = 24;

    std::vector<const char*> sprites;
    const engine::Template<Cloud>* cloudTemplate = nullptr;
    Range speed{0.8f, 1.2f};
    bool overrideLifetime = false;
    float lifetimeDistance = 10;
    Range spawnRange{5, 8};
    bool randomiseSize = false;
    Range size{2, 8};
    bool randomiseHorizontalFlip = false;
    bool randomiseVerticalFlip = false;

    void Start(EnvironmentEffects& environment);
    // Game time: spawns when the wait is over.
    void Tick(float seconds);
    Cloud* CreateCloud();
    int PrewarmCount() const { return prewarmCount; }

private:
    void Spawn();
    void FillTheSky();
    void FillThePool();
    float NextInterval() const;
    const char* PickSprite();

    engine::ObjectRef<EnvironmentEffects> environment;
    bool prewarm = false;
    float startAngle = 0;
    float wait = 0;
    int lastSprite = -1;
    int prewarmCount = 0;
};

}  // namespace game
