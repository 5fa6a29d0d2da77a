#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Animator;
class Button;
class Image;
}  // namespace engine

namespace game {

// The music or the sound switch of the pause menu: its picture and its show and hide
// states follow whether that volume is off.
class PauseMenuSoundButton : public engine::Component {
public:
    static constexpr const char* kOn = "On";
    static constexpr const char* kOnReverse = "On Reverse";
    static constexpr const char* kMute = "Mute";
    static constexpr const char* kMuteReverse = "Mute Reverse";

    std::string Sprite_On;
    std::string Sprite_Mute;
    std::function<bool()> CheckSoundMutedFunc;

    bool IsMute() const { return CheckSoundMutedFunc && CheckSoundMutedFunc(); }
    void PlaySpawn();
    void PlayDeSpawn();
    void ChangeSprite();

    void Start() override;

private:
    engine::ObjectRef<engine::Animator> animator;
    engine::ObjectRef<engine::Image> image;
};

}  // namespace game
