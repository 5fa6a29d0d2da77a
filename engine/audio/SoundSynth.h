#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Our effect synthesiser: a sound file (assets/sound/NAME.json) lists voices, each a
// wave with an envelope, a pitch glide and filters, placed in time; they are mixed and
// brought to a common loudness, so every effect is text and all sit at one level.
class SoundSynth {
public:
    static constexpr int kRate = 44100;
    // Effects share one loudness (root mean square) and never peak above kPeak, so two
    // at once still leave the mix room.
    static constexpr float kRms = 0.12f;
    static constexpr float kPeak = 0.6f;
    static constexpr double kLongest = 10;  // seconds
    // Every clip fades in and out over this, so none starts or ends with a click.
    static constexpr double kEdge = 0.003;

    enum class Wave { Sine, Triangle, Square, Saw, Noise };

    struct Voice {
        Wave Shape = Wave::Sine;
        double At = 0;        // start, seconds into the clip
        double Length = 0;    // seconds, release included
        double Pitch = 440;   // Hz at the start ...
        double PitchEnd = 0;  // ... gliding to this (0: no glide)
        double Vibrato = 0;   // depth of a 5 Hz wobble, a share of the pitch
        double Attack = 0.005;
        double Decay = 0;
        double Sustain = 1;  // level after the decay
        double Release = 0;
        double LowPass = 0;   // Hz, 0 for none
        double HighPass = 0;  // Hz, 0 for none
        double Gain = 1;
    };

    struct Sound {
        std::vector<Voice> Voices;
        double Rms = kRms;  // a background loop asks for less
        bool Loop = false;  // the tail is faded into the head so it loops without a seam
    };

    // `file` names the source in refusals: "file: field: reason".
    static std::optional<Sound> Parse(std::string_view text, const std::string& file,
                                      std::string& error);
    static std::optional<Sound> Read(const std::filesystem::path& file, std::string& error);
    // Mono samples at kRate in -1..1.
    static std::vector<float> Render(const Sound& sound);
    // How many samples Render gives, without rendering (headless runs only need lengths).
    static size_t SampleCount(const Sound& sound);
    // A 16-bit mono WAV file image of `samples`.
    static std::string Wav(const std::vector<float>& samples);
};

}  // namespace engine
