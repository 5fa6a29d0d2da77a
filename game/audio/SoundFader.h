#pragma once

#include "game/audio/GameSoundType.h"
#include "game/core/Singleton.h"

namespace game {

// Moves a channel's passing fade (never the saved switch) toward a target in game
// time. The scene going ends every fade: the channels come back to full.
class SoundFader : public Singleton<SoundFader> {
public:
    struct Parameters {
        float VolumeFrom = 1;
        float VolumeTo = 1;
        float Duration = 0;
        float Time = 0;
        bool Running = false;
        void Set(float from, float to, float duration) {
            VolumeFrom = from;
            VolumeTo = to;
            Duration = duration;
            Time = 0;
            Running = true;
        }
    };

    // A later request of a channel replaces the running one; no duration sets it at once.
    static void FadeMusicVolume(float to, float duration = 1);
    static void FadeSoundVolume(float to, float duration = 1);
    // Both channels back to full, fades dropped.
    static void EndFades();

    void Update() override;
    void OnDestroy() override;

private:
    static void Fade(GameSoundType type, float to, float duration);
    Parameters& Of(GameSoundType type) {
        return type == GameSoundType::Music ? musicParam : soundParam;
    }
    void Step(GameSoundType type);

    Parameters musicParam;
    Parameters soundParam;
};

}  // namespace game
