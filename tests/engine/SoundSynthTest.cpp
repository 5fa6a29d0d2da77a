// The effect synthesiser and the tune reader: every sound file of the game renders
// short, soft at its edges, below full scale and at the common loudness; bad files are
// refused with the file, the field and why.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/MusicScore.h"
#include "engine/audio/SoundSynth.h"
#include "engine/platform/AssetFolder.h"

namespace {

using engine::MusicScore;
using engine::SoundSynth;

// What the checks need to know about one sound: its samples, its length in seconds, its largest
// absolute sample and its root mean square, which stands for loudness.
struct Rendered {
    std::vector<float> Samples;
    double Seconds = 0;
    float Peak = 0;
    double Rms = 0;
};

Rendered Render(const std::string& name) {
    std::string error;
    auto sound = SoundSynth::Read(engine::AssetFolder::Path() / "sound" / (name + ".json"), error);
    // EXPECT and not ASSERT, which can't be used in a function that returns a value. After a
    // failed read the caller gets an empty result.
    EXPECT_TRUE(sound) << error;
    Rendered r;
    if (!sound) return r;
    r.Samples = SoundSynth::Render(*sound);
    EXPECT_EQ(SoundSynth::SampleCount(*sound), r.Samples.size()) << "lengths without rendering";
    r.Seconds = static_cast<double>(r.Samples.size()) / SoundSynth::kRate;
    double sum = 0;
    for (float s : r.Samples) {
        r.Peak = std::max(r.Peak, std::abs(s));
        // Summed in double, since a long run of small squares would lose precision in a float.
        sum += static_cast<double>(s) * s;
    }
    r.Rms = std::sqrt(sum / static_cast<double>(r.Samples.size()));
    return r;
}

// The loudest sample within `seconds` of either end.
float EdgePeak(const std::vector<float>& samples, double seconds) {
    // Capped at the sample count, so a sound shorter than the window is scanned whole and neither
    // index leaves the vector.
    auto n = std::min(samples.size(), static_cast<size_t>(seconds * SoundSynth::kRate));
    float top = 0;
    for (size_t i = 0; i < n; ++i)
        top = std::max({top, std::abs(samples[i]), std::abs(samples[samples.size() - 1 - i])});
    return top;
}

TEST(SoundSynthTest, EveryEffectIsShortSoftAtItsEdgesBelowFullScaleAndEquallyLoud) {
    struct Case {
        const char* Name;
        double Seconds;  // how long it rings
    };
    const Case kCases[] = {
        {"button_click", 0.04},      {"list_scroll", 0.025},
        {"route_snap", 0.1},         {"star", 0.57},
        {"passenger_arrive", 0.12},  {"passenger_board_1", 0.22},
        {"passenger_board_2", 0.22}, {"passenger_board_3", 0.22},
        {"train_start", 0.28},       {"train_stop", 0.3},
        {"train_pulse", 0.18},       {"train_warning_1", 0.29},
        {"train_warning_2", 0.29},   {"train_crash_1", 0.9},
        {"train_crash_2", 0.9},      {"train_horn", 1.0},
        {"timer_half", 0.78},        {"timer_countdown", 4.25},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.Name);
        Rendered r = Render(c.Name);
        EXPECT_NEAR(r.Seconds, c.Seconds, 0.002);
        EXPECT_LE(r.Peak, SoundSynth::kPeak + 1e-4) << "no sample near full scale";
        EXPECT_LT(EdgePeak(r.Samples, 0.0005), 0.05f) << "no click where it starts or ends";
        // Matched in loudness unless the peak limit holds a spiky one back.
        EXPECT_LE(r.Rms, SoundSynth::kRms + 1e-3);
        // The gain stops at whichever limit comes first. A sound whose peak stays under the limit
        // had room to reach the common loudness, so it must match it. One at the limit may be
        // quieter.
        if (r.Peak < SoundSynth::kPeak - 1e-3) {
            EXPECT_NEAR(r.Rms, SoundSynth::kRms, 1e-3);
        }
    }
}

TEST(SoundSynthTest, TheRunningNoiseLoopsQuietlyWithoutASeam) {
    Rendered r = Render("train_running");
    EXPECT_NEAR(r.Seconds, 2.02, 0.002);
    // Quieter by its own setting: a file may carry an rms field, as the range check among the bad
    // files shows.
    EXPECT_NEAR(r.Rms, 0.07, 1e-3);
    // A loop jumps from the last sample straight to the first, so a large gap between them would
    // click on each pass.
    EXPECT_LT(std::abs(r.Samples.back() - r.Samples.front()), 0.05f) << "the loop's seam";
}

TEST(SoundSynthTest, TheSameFileRendersTheSameSamples) {
    // The file is read and rendered twice from scratch. Random numbers that carried on from one
    // call to the next would make the two differ.
    EXPECT_EQ(Render("train_crash_1").Samples, Render("train_crash_1").Samples);
}

TEST(SoundSynthTest, AWavImageHoldsEverySampleAt16Bit) {
    std::string wav = SoundSynth::Wav({0.0f, 0.5f, -1.0f, 2.0f});
    // A header of 44 bytes, then four samples of two bytes each.
    ASSERT_EQ(wav.size(), 44u + 8u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    auto sample = [&wav](int i) {
        // Samples are stored low byte first. The bytes go through uint8_t because char may be
        // signed, and a low byte above 127 would then fill the high byte with ones. The last cast
        // brings the sign back: bytes 01 80 give 0x8001, which is -32767.
        return static_cast<int16_t>(static_cast<uint8_t>(wav[44 + 2 * i]) |
                                    static_cast<uint8_t>(wav[45 + 2 * i]) << 8);
    };
    // 0.5 * 32767 is 16383.5, rounded up. The scale is the same on both sides, so -1 gives -32767
    // and not -32768.
    EXPECT_EQ(sample(1), 16384);
    EXPECT_EQ(sample(2), -32767);
    EXPECT_EQ(sample(3), 32767) << "clamped, never wrapped";
}

TEST(SoundSynthTest, BadFilesAreRefusedWithTheFieldAndWhy) {
    struct Case {
        const char* Text;
        const char* Error;
    };
    // Messages read file, field, reason, with the voice's index in the field. Limits are tested
    // with sums too: a start at 9.5 plus a length of 1 ends at 10.5, past the 10 s limit, and an
    // attack of 0.05 plus a release of 0.06 exceeds a length of 0.1. A misspelt field is refused,
    // not ignored.
    const Case kCases[] = {
        {"[1,", "s.json: (file): not JSON"},
        {"[]", "s.json: (file): expected an object"},
        {R"({"voices": []})", "s.json: voices: expected a list of 1 to 16 voices"},
        {R"({"voices": [{"length": 1}]})", "s.json: voices[0].wave: missing"},
        {R"({"voices": [{"wave": "pulse", "length": 1}]})",
         "s.json: voices[0].wave: expected sine, triangle, square, saw or noise"},
        {R"({"voices": [{"wave": "sine", "length": 1}]})", "s.json: voices[0].pitch: missing"},
        {R"({"voices": [{"wave": "noise"}]})", "s.json: voices[0].length: missing"},
        {R"({"voices": [{"wave": "noise", "length": "1"}]})",
         "s.json: voices[0].length: expected a number"},
        {R"({"voices": [{"wave": "noise", "length": 1, "at": 9.5}]})",
         "s.json: voices[0].length: the voice ends after 10 s"},
        {R"({"voices": [{"wave": "sine", "pitch": 5, "length": 1}]})",
         "s.json: voices[0].pitch: must lie in 20..20000"},
        {R"({"voices": [{"wave": "noise", "length": 0.1, "attack": 0.05, "release": 0.06}]})",
         "s.json: voices[0].length: shorter than attack, decay and release together"},
        {R"({"voices": [{"wave": "noise", "length": 1, "gain": 1.5}]})",
         "s.json: voices[0].gain: must lie in 0..1"},
        {R"({"voices": [{"wave": "noise", "length": 1, "lowpas": 300}]})",
         "s.json: voices[0].lowpas: unknown field"},
        {R"({"loop": 1, "voices": [{"wave": "noise", "length": 1}]})",
         "s.json: loop: expected true or false"},
        {R"({"rms": 0.9, "voices": [{"wave": "noise", "length": 1}]})",
         "s.json: rms: must lie in 0.01..0.6"},
    };
    for (const Case& c : kCases) {
        std::string error;
        // The name passed in comes back at the front of the message. No such file is opened, as
        // the text is given directly.
        EXPECT_FALSE(SoundSynth::Parse(c.Text, "s.json", error)) << c.Text;
        EXPECT_EQ(error, c.Error);
    }
}

TEST(MusicScoreTest, EveryTuneRunsAMinuteOrMoreAsAMidiFile) {
    for (const char* name : {"music_menu", "music_level_1", "music_level_2"}) {
        std::string error;
        auto score = MusicScore::Read(
            engine::AssetFolder::Path() / "music" / (name + std::string(".tune")), error);
        // Must stop here on failure, because the lines below read through score.
        ASSERT_TRUE(score) << error;
        EXPECT_GE(score->Length, 60) << name;
        EXPECT_EQ(score->Midi.substr(0, 4), "MThd");
    }
}

TEST(MusicScoreTest, ATuneLastsItsBeatsAtItsTempoAndWritesItsNotes) {
    std::string error;
    // The first bar holds a quarter (1 beat), a dotted eighth (0.75) and a sixteenth rest (0.25),
    // which fills the 2 beats set by bar. The second is one note of 2 beats. The line is played
    // twice, giving 8 beats.
    auto score = MusicScore::Parse(
        "tempo 120\nbar 2\ntrack a program 0 volume 100\n"
        "C4:q D4+F#4:e. r:s | Bb3:2 | * 2\n",
        "t.tune", error);
    ASSERT_TRUE(score) << error;
    EXPECT_DOUBLE_EQ(score->Length, 4.0);  // eight beats at two a second
    // Header, tempo track, one track: program, then note on C4 (60) at full strength.
    EXPECT_NE(score->Midi.find(std::string("\x90\x3c\x64", 3)), std::string::npos);
    // A note-on is 0x90 for channel 0, then the key, then the strength. F#4 is key 66 (0x42), Bb3
    // is 58 (0x3a), and volume 100 is 0x64.
    EXPECT_NE(score->Midi.find(std::string("\x90\x42\x64", 3)), std::string::npos) << "F#4";
    EXPECT_NE(score->Midi.find(std::string("\x90\x3a\x64", 3)), std::string::npos) << "Bb3";
    // The tempo event holds the beat length in three bytes, high byte first: 60,000,000 / 120 =
    // 500,000 = 0x07a120.
    EXPECT_NE(score->Midi.find(std::string("\xff\x51\x03\x07\xa1\x20", 6)), std::string::npos)
        << "500,000 microseconds a beat";
}

TEST(MusicScoreTest, BadTunesAreRefusedWithTheLineAndWhy) {
    struct Case {
        const char* Text;
        const char* Error;
    };
    // A fault tied to one place gives its line, counted from 1. One that concerns the whole tune,
    // such as a missing tempo or tracks of unequal length, gives (file) instead. A bar without its
    // own setting is 4 beats, and a closing | is what brings up the bar check: the last case has
    // short lines without one and is refused for its track lengths.
    const Case kCases[] = {
        {"track a program 0 volume 9\nC4:q\n", "t.tune: (file): no tempo"},
        {"tempo 90\n", "t.tune: (file): no track"},
        {"tempo 900\n", "t.tune: line 1: tempo expects a whole number in 20..300"},
        {"tempo 90\nC4:q\n", "t.tune: line 2: notes before the first track"},
        {"tempo 90\ntrack a program 200 volume 9\n",
         "t.tune: line 2: program expects a whole number in 0..127"},
        {"tempo 90\ntrack a volume 9\n", "t.tune: line 2: track a needs 'program N' or 'drums'"},
        {"tempo 90\ntrack a drums\n", "t.tune: line 2: track a needs 'volume N'"},
        {"tempo 90\ntrack a drums volume 9\nH4:q\n",
         "t.tune: line 3: 'H4' is not a note (C4, F#3, Bb2)"},
        {"tempo 90\ntrack a drums volume 9\nC:q\n",
         "t.tune: line 3: 'C' is not a note (C4, F#3, Bb2)"},
        {"tempo 90\ntrack a drums volume 9\nC9:q\n", "t.tune: line 3: 'C9' needs an octave 0-8"},
        {"tempo 90\ntrack a drums volume 9\nC4\n", "t.tune: line 3: 'C4' needs ':' and a length"},
        {"tempo 90\ntrack a drums volume 9\nC4:x\n",
         "t.tune: line 3: 'x' is not a length (w h q e s, dots, or 0-64 beats)"},
        {"tempo 90\ntrack a drums volume 9\nC4:q |\n",
         "t.tune: line 3: a bar of 1 beats, expected 4"},
        {"tempo 90\ntrack a drums volume 9\nC4:q\ntrack b drums volume 9\nC4:h\n",
         "t.tune: (file): track b lasts 2 beats, track a 1"},
    };
    for (const Case& c : kCases) {
        std::string error;
        EXPECT_FALSE(MusicScore::Parse(c.Text, "t.tune", error)) << c.Text;
        // The full text is compared, so any change to the wording of a message has to be made here
        // as well.
        EXPECT_EQ(error, c.Error);
    }
}

}  // namespace
