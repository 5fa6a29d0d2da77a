/*
 * Keeps a sound's loop flag and own volume apart from the audio source that plays it, so both can
 * be set before a source exists and outlast its removal. SetAudioSource copies them onto a new
 * source; later setters update the fields and the source together. With no source, playback calls
 * do nothing.
 */
#include "game/audio/GameSounds.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/SoundRegistry.h"

namespace game {

GameSounds::GameSounds(const engine::AudioClip& clip, GameSoundType type, float volume, bool toLoop,
                       bool toPersist)
    : Type(type), Clip(&clip), Persist(toPersist) {
    SetVolume(volume);
    SetLoop(toLoop);
}

void GameSounds::SetAudioSource(engine::SceneObject& object) {
    attachedTo = &object;
    auto& source = object.AddComponent<engine::AudioSource>();
    source.Clip = Clip;
    source.SetLoop(loop);
    audioSource = &source;
    UpdateVolume();
}

void GameSounds::DestroyAudioSource() {
    if (engine::AudioSource* source = audioSource.Get()) {
        source->Stop();
        engine::SceneObject::Destroy(*source);
    }
    // Later calls then find no source and skip it; attachedTo stays set.
    audioSource.Reset();
}

// Own volume 0.5 on a channel at 0.4 gives the source 0.2. Call it again after the channel's
// volume changes, since the product is not kept.
void GameSounds::UpdateVolume() {
    if (engine::AudioSource* source = audioSource.Get())
        source->SetVolume(volume * SoundRegistry::ChannelVolume(Type));
}

void GameSounds::SetLoop(bool value) {
    loop = value;
    if (engine::AudioSource* source = audioSource.Get()) source->SetLoop(value);
}

void GameSounds::SetVolume(float value) {
    // Clamped before it is stored, so 1.5 reads back as 1.
    volume = std::clamp(value, 0.0f, 1.0f);
    UpdateVolume();
}

void GameSounds::Play() {
    if (engine::AudioSource* source = audioSource.Get()) source->Play();
}

void GameSounds::PlayOneShot() {
    if (engine::AudioSource* source = audioSource.Get(); source && Clip) source->PlayOneShot(*Clip);
}

void GameSounds::Stop() {
    if (engine::AudioSource* source = audioSource.Get()) source->Stop();
}

void GameSounds::Pause() {
    if (engine::AudioSource* source = audioSource.Get()) source->Pause();
}

void GameSounds::Resume() {
    if (engine::AudioSource* source = audioSource.Get()) source->UnPause();
}

void GameSounds::Restart() {
    Play();  // a source plays its clip from the start
}

}  // namespace game
