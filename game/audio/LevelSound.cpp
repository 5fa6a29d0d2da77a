/*
 * When the level ends, fades the effects channel to silence over the set time, then after the same
 * delay has SoundFader put both channels back to full.
 */
#include "game/audio/LevelSound.h"

#include "game/audio/SoundFader.h"
#include "game/core/LevelState.h"
#include "game/core/WaitForClassExtension.h"

namespace game {

void LevelSound::Start() {
    LevelState* level = LevelState::Instance();
    if (!level) return;
    level->OnLevelOver.Subscribe(*this, [this](LevelResult) {
        SoundFader::FadeSoundVolume(0, FadeOutDuration);
        WaitForClassExtension::WaitFor(Object(), FadeOutDuration, [] { SoundFader::EndFades(); });
    });
}

}  // namespace game
