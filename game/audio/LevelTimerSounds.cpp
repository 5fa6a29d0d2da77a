/*
 * Turns the level timer's two warnings into effects and keeps the id of the second, so the level's
 * end can stop that one early.
 */
#include "game/audio/LevelTimerSounds.h"

#include "game/audio/SoundManager.h"
#include "game/core/LevelState.h"
#include "game/level/TimedModeLevelTimer.h"

namespace game {

void LevelTimerSounds::Start() {
    TimedModeLevelTimer* timer = TimedModeLevelTimer::Instance();
    if (!timer) return;
    timer->OnHalfTimeRemaining.Subscribe(*this, [this] {
        if (HalfTimeSfx) SoundManager::PlaySound(HalfTimeSfx);
    });
    timer->On5SecondRemaining.Subscribe(*this, [this] {
        if (FiveSecondLeftSfx) last5SoundId = SoundManager::PlaySound(FiveSecondLeftSfx);
    });
    if (LevelState* level = LevelState::Instance())
        level->OnLevelOver.Subscribe(*this, [this](LevelResult) {
            // The id is still -1 if the five-second warning never came or had no clip.
            if (last5SoundId != -1) SoundManager::StopSound(last5SoundId);
        });
}

}  // namespace game
