#include "game/audio/MusicPlayer.h"

#include "game/audio/SoundManager.h"

namespace game {

void MusicPlayer::Start() {
    if (Autoplay)
        Play();
    else if (playing)
        Stop();
}

void MusicPlayer::Play() {
    const engine::AudioClip* current = nullptr;
    if (playing && Music && SoundManager::GetCurrentBackgroundMusic(current)) {
        if (current != Music) SoundManager::FadeInBackgroundMusic(FadeDuration, Music, Volume);
        return;
    }
    // First music of the run, or the one playing is gone: no fade.
    if (!Music) return;
    SoundManager::PlayBackgroundMusic(Music, Volume);
    playing = true;
}

void MusicPlayer::Stop() {
    if (!playing) return;
    SoundManager::StopMusic();
    playing = false;
}

}  // namespace game
