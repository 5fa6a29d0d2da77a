/*
 * Runs one timed fade per channel: a request fills that channel's parameters, and Update moves the
 * static fade factor in SoundRegistry until the target is reached.
 */
#include "game/audio/SoundFader.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "game/audio/SoundRegistry.h"
#include "game/core/GameDebug.h"

namespace game {

void SoundFader::FadeMusicVolume(float to, float duration) {
    Fade(GameSoundType::Music, to, duration);
}

void SoundFader::FadeSoundVolume(float to, float duration) {
    Fade(GameSoundType::Sound, to, duration);
}

void SoundFader::Fade(GameSoundType type, float to, float duration) {
    SoundFader* fader = Instance();
    if (!fader) {
        GameDebug::ShowInstanceNotFoundError<SoundFader>();
        return;
    }
    Parameters& p = fader->Of(type);
    // Starts from the factor in force now, so a fade that replaces another carries on without a
    // jump.
    p.Set(SoundRegistry::FadeFactor(type), std::clamp(to, 0.0f, 1.0f), duration);
    // Handled here because Step divides by the duration; the negated test catches NaN as well.
    if (!(duration > 0)) {
        SoundRegistry::SetFadeFactor(type, p.VolumeTo);
        p.Running = false;
    }
}

void SoundFader::EndFades() {
    if (SoundFader* fader = Instance())
        fader->musicParam.Running = fader->soundParam.Running = false;
    SoundRegistry::SetFadeFactor(GameSoundType::Music, 1);
    SoundRegistry::SetFadeFactor(GameSoundType::Sound, 1);
}

void SoundFader::Update() {
    Step(GameSoundType::Music);
    Step(GameSoundType::Sound);
}

void SoundFader::Step(GameSoundType type) {
    Parameters& p = Of(type);
    if (!p.Running) return;
    // Time is the share of the fade done, 0 to 1: at 0.3 s a frame, a 3 s fade gains 0.1.
    p.Time = std::min(1.0f, p.Time + engine::Time::DeltaTime() / p.Duration);
    SoundRegistry::SetFadeFactor(type, std::lerp(p.VolumeFrom, p.VolumeTo, p.Time));
    p.Running = p.Time < 1;
}

// The factors are static and outlive this object, so a fade cut short would otherwise leave the
// next scene quiet.
void SoundFader::OnDestroy() {
    SoundRegistry::SetFadeFactor(GameSoundType::Music, 1);
    SoundRegistry::SetFadeFactor(GameSoundType::Sound, 1);
}

}  // namespace game
