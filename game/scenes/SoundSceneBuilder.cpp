#include "game/scenes/SoundSceneBuilder.h"

#include <cctype>

#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/LevelSound.h"
#include "game/audio/LevelTimerSounds.h"
#include "game/audio/MusicPlayer.h"
#include "game/audio/SoundFader.h"
#include "game/audio/TrainHornSound.h"
#include "game/level/LevelData.h"

namespace game {

namespace {

void AddMusic(engine::SceneObject& host, const char* clip) {
    auto& music = host.AddComponent<MusicPlayer>();
    music.Music = engine::Audio::Clip(clip);
    music.Volume = 0.8f;
}

// Odd levels and the tutorial play one theme, even levels the other, so going on to
// the next level cross-fades and a restart lets the music run on.
const char* LevelMusic(const LevelData& level) {
    char last = level.name.empty() ? '1' : level.name.back();
    bool even = std::isdigit(static_cast<unsigned char>(last)) && (last - '0') % 2 == 0;
    return even ? "music_level_2" : "music_level_1";
}

}  // namespace

void SoundSceneBuilder::AddMenuMusic() {
    AddMusic(engine::SceneObject::Create("Music"), kMenuMusic);
}

void SoundSceneBuilder::AddLevelSounds(engine::SceneObject& manager, const LevelData& level) {
    AddMusic(manager, LevelMusic(level));
    manager.AddComponent<SoundFader>();
    manager.AddComponent<LevelSound>();
    auto& timer = manager.AddComponent<LevelTimerSounds>();
    timer.HalfTimeSfx = engine::Audio::Clip("timer_half");
    timer.FiveSecondLeftSfx = engine::Audio::Clip("timer_countdown");
    auto& horn = manager.AddComponent<TrainHornSound>();
    horn.Clip = engine::Audio::Clip("train_horn");
    horn.Delay = 0.3f;
    horn.PlayAfterLevelTransition = true;
}

}  // namespace game
