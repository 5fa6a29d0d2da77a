#pragma once

#include "engine/scene/Component.h"

namespace game {

// A health counter that can destroy its object when it runs out.
class HealthBasedDestroy : public engine::Component {
public:
    float Health = 0;
    float LeastHealth = 0;
    float MaxHealth = 100;
    bool SelfDestroy = false;

    void Start() override { Health = MaxHealth; }
    virtual void Hit();
    virtual void Hit(float damage);
    virtual void CheckDeath();
};

}  // namespace game
