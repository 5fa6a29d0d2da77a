// The sound registry and manager, the music's carrying on and cross-fading, the
// passing fade, and the sound components, on the null backend.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/GameSounds.h"
#include "game/audio/MusicPlayer.h"
#include "game/audio/SoundFader.h"
#include "game/audio/SoundManager.h"
#include "game/audio/SoundRegistry.h"
#include "support/EngineFixture.h"
#include "support/SoundRecord.h"

namespace {

using engine::Audio;
using game::GameSoundType;
using game::SoundManager;
using game::SoundRegistry;
using testing_support::Voices;

const engine::AudioClip* Clip(const char* name) {
    return Audio::Clip(name);
}

class SoundTest : public testing_support::EngineFixture {
protected:
    // The scene of a test: built at the next frame.
    void Scene(
        int index, engine::SceneBuilder builder = [](engine::Scene&) {}) {
        LoadScene(index, std::move(builder));
        Frame();
    }
    // Reads the volume of the audio source itself, after the switches have had their effect. A
    // missing entry or source gives -1, which no check can mistake for a silenced 0.
    static float SourceVolume(int id, GameSoundType type) {
        game::GameSounds* sound = SoundRegistry::Instance().GetGameSound(id, type);
        return sound && sound->AudioSource() ? sound->AudioSource()->Volume() : -1;
    }
};

// One-shots of the same clip share an entry, so the second call returns the first id even at
// another volume. It still starts a voice of its own instead of cutting the first one off, hence
// two voices under one id.
TEST_F(SoundTest, TheSameEffectTwiceIsOneEntryWhoseOneShotsOverlap) {
    Scene(1);
    int first = SoundManager::PlaySound(Clip("star"));
    Frame();
    int second = SoundManager::PlaySound(Clip("star"), 0.5f);
    EXPECT_NE(first, -1);
    EXPECT_EQ(first, second);
    EXPECT_EQ(Voices("star"), 2);
    EXPECT_NE(SoundManager::PlaySound(Clip("button_click")), first) << "another clip, another id";
    EXPECT_EQ(SoundManager::PlaySound(nullptr), -1);
}

// Loops are told apart by their object as well as their clip. Stopping by id therefore ends one of
// the two voices and leaves the other running, and without an object there is no entry, only -1.
TEST_F(SoundTest, LoopsOnTwoObjectsAreTwoEntriesAndStopApart) {
    Scene(1);
    engine::SceneObject& a = engine::SceneObject::Create("A");
    engine::SceneObject& b = engine::SceneObject::Create("B");
    int onA = SoundManager::PlayLoopingSound(&a, Clip("train_running"));
    int onB = SoundManager::PlayLoopingSound(&b, Clip("train_running"));
    EXPECT_NE(onA, onB);
    SoundManager::StopSound(onA);
    EXPECT_EQ(Voices("train_running"), 1);
    EXPECT_EQ(SoundManager::PlayLoopingSound(nullptr, Clip("train_running")), -1);
}

TEST_F(SoundTest, EntriesOfDestroyedObjectsAreDroppedAndIdsAreNeverReused) {
    Scene(1);
    std::vector<int> ids;
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject& o = engine::SceneObject::Create("Passing");
        ids.push_back(SoundManager::PlayLoopingSound(&o, Clip("train_running")));
        // The frame after the destruction lets it take effect, and the loop's voice ends with its
        // object.
        engine::SceneObject::Destroy(o);
        Frame();
    }
    EXPECT_EQ(Voices("train_running"), 0);
    // Fresh ids mean that an old id still held by a caller cannot reach a sound registered later.
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_NE(ids[1], ids[2]);
    SoundManager::PlaySound(Clip("star"));  // registering sweeps the dead ones
    for (int id : ids)
        EXPECT_EQ(SoundRegistry::Instance().GetGameSound(id, GameSoundType::Sound), nullptr);
}

// An entry's own volume is kept apart from the global one: 0.8 becomes 0 with the switch off and
// is 0.8 again at 1. Had the switch overwritten it, the old level would be lost.
TEST_F(SoundTest, TheMusicSwitchSilencesEveryMusicEntryAndGivesTheirOwnVolumeBack) {
    Scene(1);
    int changes = 0;
    SoundManager::OnMusicVolumeChanged().Subscribe([&] { ++changes; });
    int id = SoundRegistry::Instance().PlayMusic(Clip("music_menu"), 0.8f, true);
    SoundManager::SetGlobalMusicVolume(0);
    EXPECT_EQ(SourceVolume(id, GameSoundType::Music), 0);
    SoundManager::SetGlobalMusicVolume(1);
    EXPECT_FLOAT_EQ(SourceVolume(id, GameSoundType::Music), 0.8f);
    // Sets the value it already has; the event is raised all the same, which makes the third
    // change.
    SoundManager::SetGlobalMusicVolume(1);
    EXPECT_EQ(changes, 3) << "raised on every set";
}

TEST_F(SoundTest, TheSoundSwitchSilencesOneShotsAndTogglesFromAnyValueToFull) {
    Scene(1);
    SoundManager::SetGlobalSoundVolume(0);
    SoundManager::PlaySound(Clip("star"));
    // The one-shot is still played and recorded, only with a gain of 0.
    EXPECT_EQ(Audio::History().back().Gain, 0);
    SoundManager::SetGlobalSoundVolume(0.5f);
    // Any volume above zero is not simply switched off: 0.5 goes to 1 first, and only the next
    // toggle takes 1 to 0.
    SoundManager::ToggleSoundVolume();
    EXPECT_EQ(SoundManager::GlobalSoundVolume(), 1);
    SoundManager::ToggleSoundVolume();
    EXPECT_EQ(SoundManager::GlobalSoundVolume(), 0);
}

TEST_F(SoundTest, CreatingTheRegistryRaisesNoVolumeEventAndKeepsTheSwitches) {
    // Set before the subscriptions, so this change is not counted among the events below.
    SoundManager::SetGlobalSoundVolume(0);
    int changes = 0;
    SoundManager::OnSoundVolumeChanged().Subscribe([&] { ++changes; });
    SoundManager::OnMusicVolumeChanged().Subscribe([&] { ++changes; });
    // Guards the test itself: if an earlier call had already created the registry, the next line
    // would create nothing and the check would prove nothing.
    ASSERT_FALSE(SoundRegistry::Exists());
    SoundRegistry::Instance();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(SoundManager::GlobalSoundVolume(), 0);
}

// Three sounds meet the scene change: an effect, music started as not persistent, and background
// music. Only the last is still playing and still known as the current music afterwards.
TEST_F(SoundTest, ASceneChangeDropsEffectsAndKeepsOnlyPlayingPersistentMusic) {
    Scene(1);
    int effect = SoundManager::PlaySound(Clip("timer_countdown"));
    // The final false is what keeps this music from outliving its scene.
    int loose = SoundRegistry::Instance().PlayMusic(Clip("music_level_2"), 1, true, false);
    SoundManager::PlayBackgroundMusic(Clip("music_menu"));
    Scene(2);
    EXPECT_FALSE(SoundRegistry::Instance().StopSound(effect)) << "a lookup failure";
    EXPECT_EQ(SoundRegistry::Instance().GetGameSound(loose, GameSoundType::Music), nullptr);
    EXPECT_EQ(Voices("music_menu"), 1);
    EXPECT_EQ(Voices("timer_countdown"), 0);
    const engine::AudioClip* current = nullptr;
    EXPECT_TRUE(SoundManager::GetCurrentBackgroundMusic(current));
    EXPECT_EQ(current, Clip("music_menu"));
}

TEST_F(SoundTest, AMusicFadeOfNoDurationLandsAtOnceAndALongOneOnTime) {
    Scene(1);
    SoundManager::PlayBackgroundMusic(Clip("music_menu"));
    const engine::AudioClip* clip = nullptr;
    SoundManager::GetCurrentBackgroundMusic(clip);
    // With no positive duration, a progress of elapsed time over duration has no meaning, and 0 /
    // 0 would give NaN. Both values must land on the target within the call itself, as no frame
    // runs before the check.
    for (float duration : {0.0f, -1.0f}) {
        EXPECT_TRUE(SoundManager::FadeMusic(0.25f, duration));
        // The background music is the first entry registered in this test, and its id is 1.
        float volume =
            Audio::VoiceAt(0).Clip
                ? SoundRegistry::Instance().GetGameSound(1, GameSoundType::Music)->Volume()
                : -1;
        EXPECT_EQ(volume, 0.25f) << duration;
        EXPECT_FALSE(std::isnan(volume));
        // Back to full volume at once, so the next duration starts from the same level.
        SoundManager::FadeMusic(1, 0);
    }
    // At 60 frames a second, 30 frames are half of this one-second fade, and the 31 after them end
    // one frame past it to leave room for rounding.
    SoundManager::FadeMusic(0, 1, true);
    Frames(30);
    EXPECT_EQ(Voices("music_menu"), 1) << "half way";
    Frames(31);
    EXPECT_EQ(Voices("music_menu"), 0) << "stopped at the end of a destroying fade";
}

// The fade factor is a multiplier beside the player's global volume. Fading moves the factor
// alone, so the global volume stays 1 and no sound volume event is raised, and leaving the scene
// puts both factors back to 1.
TEST_F(SoundTest, TheFaderMovesOnlyThePassingFactorAndTheSceneGoingEndsIt) {
    bool saved = false;
    SoundManager::OnSoundVolumeChanged().Subscribe([&] { saved = true; });
    Scene(1, [](engine::Scene&) {
        engine::SceneObject::Create("Fader").AddComponent<game::SoundFader>();
    });
    game::SoundFader::FadeSoundVolume(0, 1);
    Frames(30);
    // Thirty frames are half a second of a one-second fade from 1 to 0; the tolerance of 0.02 is a
    // little over one frame's step.
    EXPECT_NEAR(SoundRegistry::FadeFactor(GameSoundType::Sound), 0.5f, 0.02f);
    Frames(31);
    EXPECT_EQ(SoundRegistry::FadeFactor(GameSoundType::Sound), 0);
    game::SoundFader::FadeMusicVolume(0.5f, 0);
    EXPECT_EQ(SoundRegistry::FadeFactor(GameSoundType::Music), 0.5f) << "no duration: at once";
    EXPECT_EQ(SoundManager::GlobalSoundVolume(), 1);
    EXPECT_FALSE(saved) << "the switch is the player's";
    Scene(2);
    EXPECT_EQ(SoundRegistry::FadeFactor(GameSoundType::Sound), 1);
    EXPECT_EQ(SoundRegistry::FadeFactor(GameSoundType::Music), 1);
}

TEST_F(SoundTest, MusicPlayersRunTheSameClipOnAndCrossFadeAnother) {
    // The clip is assigned after AddComponent has returned, so the player can only pick it up
    // later, not while it is being added.
    auto withMusic = [](const char* clip) {
        return [clip](engine::Scene&) {
            engine::SceneObject::Create("Music").AddComponent<game::MusicPlayer>().Music =
                Clip(clip);
        };
    };
    Scene(1, withMusic("music_menu"));
    Frame();
    EXPECT_EQ(testing_support::Count(engine::SoundEvent::Kind::Play, "music_menu"), 1);
    Scene(2, withMusic("music_menu"));
    Frames(2);
    EXPECT_EQ(testing_support::Count(engine::SoundEvent::Kind::Play, "music_menu"), 1)
        << "runs on, not started again";
    Scene(3, withMusic("music_level_1"));
    // One second into the three-second cross-fade both clips have a voice.
    Frames(60);
    EXPECT_EQ(Voices("music_menu"), 1);
    EXPECT_EQ(Voices("music_level_1"), 1);
    // Together with the 60 frames before, this makes 185: the 180 of three seconds and five to
    // spare.
    Frames(2 * 60 + 5);
    EXPECT_EQ(Voices("music_menu"), 0) << "the old music stops after 3 s";
    EXPECT_EQ(Voices("music_level_1"), 1);
    EXPECT_TRUE(game::MusicPlayer::Playing());
    // A player that does not autoplay is more than idle: arriving in its scene stops the music
    // carried over from the last one.
    Scene(4, [](engine::Scene&) {
        engine::SceneObject::Create("Silence").AddComponent<game::MusicPlayer>().Autoplay = false;
    });
    Frame();
    EXPECT_FALSE(game::MusicPlayer::Playing());
    EXPECT_EQ(Voices("music_level_1"), 0);
}

// The menu music is one second into its three-second fade-out when it is asked for again. The old
// fade would stop the voice at its end, so it has to be dropped when the new fade-in takes over.
TEST_F(SoundTest, GoingBackToAMusicStillFadingOutBringsItBackForGood) {
    Scene(1);
    SoundManager::PlayBackgroundMusic(Clip("music_menu"));
    SoundManager::FadeInBackgroundMusic(3, Clip("music_level_1"));
    Frames(60);
    SoundManager::FadeInBackgroundMusic(3, Clip("music_menu"));
    // Four seconds outlast both the two seconds left of the old fade and the three of the new one.
    Frames(60 * 4);
    EXPECT_EQ(Voices("music_menu"), 1) << "its old fade-out must not stop it";
    EXPECT_EQ(Voices("music_level_1"), 0);
    const engine::AudioClip* current = nullptr;
    SoundManager::GetCurrentBackgroundMusic(current);
    EXPECT_EQ(current, Clip("music_menu"));
}

}  // namespace
