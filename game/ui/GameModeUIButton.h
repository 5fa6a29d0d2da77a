#pragma once

#include "engine/math/Rgba.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/GameMode.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

// Chooses its game mode, kept for the next runs; marked while its mode is the current one.
class GameModeUIButton : public engine::Component {
public:
    GameMode gameMode = GameMode::Timed;
    engine::ObjectRef<engine::Button> button;
    engine::ObjectRef<engine::Image> icon;
    engine::Rgba selectedColor{0.23f, 0.66f, 0.46f, 1};
    engine::Rgba notSelectedColor{0.32f, 0.4f, 0.48f, 1};
    engine::Rgba lockedColor{0.6f, 0.65f, 0.7f, 0.6f};

    void ChangeGameMode();
    void ModeChanged();
    void Lock();
    void Unlock();

    void Start() override;
};

}  // namespace game
