/*
 * Plays the clip as an effect; a missing one is skipped silently.
 */
#include "game/audio/PlaySoundBase.h"

#include "game/audio/SoundManager.h"

namespace game {

void PlaySoundBase::Play() {
    if (Clip) SoundManager::PlaySound(Clip);
}

}  // namespace game
