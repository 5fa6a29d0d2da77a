// Audio sources on the null backend: what starts, overlaps, ends and stops, and when.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"
#include "support/SoundRecord.h"

namespace {

using engine::Audio;
using engine::SoundEvent;
using testing_support::Voices;

class AudioTest : public testing_support::EngineFixture {
protected:
    // Each call makes a new object, so a test can hold several independent sources at once.
    engine::AudioSource& Source() {
        return engine::SceneObject::Create("Speaker").AddComponent<engine::AudioSource>();
    }
};

TEST_F(AudioTest, ClipsLoadOnceWithTheirLengthAndAMissingOneIsNoneLoggedOnce) {
    const engine::AudioClip* click = Audio::Clip("button_click");
    ASSERT_NE(click, nullptr);
    // The same pointer must come back, since sources and voices refer to a clip by its address.
    EXPECT_EQ(Audio::Clip("button_click"), click);
    EXPECT_NEAR(click->Length, 0.04, 0.005);
    int errors = 0;
    engine::Log::OnMessage().Subscribe(
        [&](const engine::LogMessage& m) { errors += m.type == engine::LogType::Error; });
    EXPECT_EQ(Audio::Clip("no_such_sound"), nullptr);
    // The second request for the missing name is what tests the logging: it must return null again
    // without raising the error count to 2.
    EXPECT_EQ(Audio::Clip("no_such_sound"), nullptr);
    EXPECT_EQ(errors, 1);
}

TEST_F(AudioTest, OneShotsOverlapAndEndWithTheirClipWhileALoopPlaysOn) {
    const engine::AudioClip& star = *Audio::Clip("star");  // 0.57 s
    engine::AudioSource& source = Source();
    source.Clip = Audio::Clip("train_running");
    source.SetLoop(true);
    Frame();
    source.Play();
    source.PlayOneShot(star);
    // Six frames at 1/60 s put the two one-shots 0.1 s apart, which the history check below relies
    // on.
    Frames(6);
    source.PlayOneShot(star, 0.5f);
    EXPECT_EQ(Voices("star"), 2);
    EXPECT_TRUE(source.IsPlaying());
    // After these frames the first one-shot is 39 frames old, 0.65 s, and the second 33 frames,
    // 0.55 s; the clip's 0.57 s lies between them.
    Frames(33);  // the first one-shot has ended, the second not yet
    EXPECT_EQ(Voices("star"), 1);
    Frames(60 * 5);
    EXPECT_EQ(Voices("star"), 0);
    EXPECT_EQ(Voices("train_running"), 1) << "a loop never ends by itself";

    std::vector<SoundEvent> record = Audio::History();
    // Two one-shots have run out by now, yet there are just the three starts: a clip that ends by
    // itself adds no entry, while a stopped source does, as the next test shows.
    ASSERT_EQ(record.size(), 3u);
    EXPECT_EQ(record[0].What, SoundEvent::Kind::Play);
    EXPECT_EQ(record[1].What, SoundEvent::Kind::OneShot);
    EXPECT_DOUBLE_EQ(record[1].Time, record[0].Time);
    EXPECT_NEAR(record[2].Time - record[1].Time, 0.1, 1e-9) << "game time of each start";
    EXPECT_FLOAT_EQ(record[2].Gain, 0.5f);
}

TEST_F(AudioTest, StoppingDisablingOrDestroyingASourceSilencesAllItPlays) {
    const engine::AudioClip& crash = *Audio::Clip("train_crash_1");
    struct Case {
        const char* how;
        void (*end)(engine::AudioSource&);
    };
    const Case cases[] = {
        {"stop", [](engine::AudioSource& s) { s.Stop(); }},
        {"disable", [](engine::AudioSource& s) { s.SetEnabled(false); }},
        {"destroy", [](engine::AudioSource& s) { engine::SceneObject::Destroy(s.Object()); }},
    };
    // Each round needs a source of its own, as the last case destroys the one it is given. A round
    // also has to leave no voice behind, or the next count of 2 would be wrong.
    for (const Case& c : cases) {
        engine::AudioSource& source = Source();
        source.Clip = &crash;
        Frame();
        source.Play();
        source.PlayOneShot(crash);
        // Play and PlayOneShot of the same clip in one frame give two voices; the merging of equal
        // starts tested below concerns two one-shots.
        ASSERT_EQ(Voices("train_crash_1"), 2) << c.how;
        c.end(source);
        // Destruction is carried out at the end of the frame, so the check has to wait for one to
        // pass.
        Frame();
        EXPECT_EQ(Voices("train_crash_1"), 0) << c.how;
        EXPECT_EQ(Audio::History().back().What, SoundEvent::Kind::Stop) << c.how;
    }
}

TEST_F(AudioTest, ADisabledSourceOrASecondStartInAFramePlaysNothingAndAFullMixerDropsTheNewcomer) {
    engine::AudioSource& off = Source();
    off.SetEnabled(false);
    off.PlayOneShot(*Audio::Clip("star"));
    EXPECT_EQ(Voices("star"), 0);
    engine::AudioSource& source = Source();
    const engine::AudioClip& countdown = *Audio::Clip("timer_countdown");  // 5 s
    source.PlayOneShot(countdown);
    source.PlayOneShot(countdown);
    EXPECT_EQ(Voices("timer_countdown"), 1) << "twice in one frame is once";
    // With the start above, this makes kVoiceCount + 3 starts in separate frames, three more than
    // there are voices. The clip has to outlast the loop, or a voice would come free and let a
    // late start in.
    for (int i = 1; i < Audio::kVoiceCount + 3; ++i) {
        Frame();
        source.PlayOneShot(countdown);
    }
    EXPECT_EQ(Voices("timer_countdown"), Audio::kVoiceCount);
    // The starts that were refused, whether by the disabled source, the repeat in one frame or the
    // full mixer, leave no entry in the history.
    EXPECT_EQ(Audio::History().size(), static_cast<size_t>(Audio::kVoiceCount));
}

TEST_F(AudioTest, TheMasterVolumeIsClampedAndAnEngineStartsAtFull) {
    Audio::SetMasterVolume(3);
    EXPECT_EQ(Audio::MasterVolume(), 1);
    Audio::SetMasterVolume(0.25f);
    EXPECT_EQ(Audio::MasterVolume(), 0.25f);
    RestartEngine();
    EXPECT_EQ(Audio::MasterVolume(), 1);
    EXPECT_TRUE(Audio::History().empty());
}

// A window opens its sound device after the first frame: what plays by then carries on.
TEST_F(AudioTest, ANewBackendKeepsTheClipsWhereTheyAreHeldAndWhatLoops) {
    const engine::AudioClip* music = Audio::Clip("music_menu");
    engine::AudioSource& source = Source();
    source.Clip = music;
    source.SetLoop(true);
    source.SetVolume(0.5f);
    Frame();
    source.Play();
    // Replaced while the loop is playing, so the backend has to take over a running voice as well
    // as the loaded clips.
    Audio::UseBackend(std::make_unique<engine::NullAudioBackend>());
    EXPECT_EQ(Audio::Clip("music_menu"), music);
    EXPECT_GT(music->Length, 10);
    EXPECT_TRUE(source.IsPlaying());
    Frames(60 * 15);
    EXPECT_TRUE(source.IsPlaying()) << "still looping on the new backend";
    source.SetVolume(0.25f);
    // The loop is the one sound playing, so it holds voice 0; a volume set on the source must
    // reach a voice that was carried over.
    EXPECT_FLOAT_EQ(Audio::VoiceAt(0).Gain, 0.25f);
}

}  // namespace
