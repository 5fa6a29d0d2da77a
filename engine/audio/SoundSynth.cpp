/*
 * Turns the text of a sound file into checked settings, the settings into mixed samples, and
 * samples into a WAV image. Parse and its helpers throw a Refusal on bad input, and Parse alone
 * catches it, so callers see an empty result and a message. Render adds the voices into one buffer
 * in order, smooths the ends or the loop joint, and sets the loudness last, since the earlier
 * steps change it. SampleCount repeats Render's size arithmetic, so the two must change together.
 */
#include "engine/audio/SoundSynth.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <sstream>

#include "engine/platform/TextFile.h"

namespace engine {

namespace {

using json = nlohmann::json;

struct Refusal {
    std::string Field;
    std::string Reason;
};

// A key without a fallback is required. The fallback is returned without a range check, so callers
// must pass one that is fit to use.
double ReadNumber(const json& object, const std::string& key, const std::string& field, double low,
                  double high, std::optional<double> fallback) {
    auto found = object.find(key);
    if (found == object.end()) {
        if (fallback) return *fallback;
        throw Refusal{field + key, "missing"};
    }
    if (!found->is_number()) throw Refusal{field + key, "expected a number"};
    double value = found->get<double>();
    if (!(value >= low && value <= high)) {
        std::ostringstream range;
        range << "must lie in " << low << ".." << high;
        throw Refusal{field + key, range.str()};
    }
    return value;
}

void RefuseUnknown(const json& object, const std::string& field,
                   std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : object.items())
        if (std::find(known.begin(), known.end(), key) == known.end())
            throw Refusal{field + key, "unknown field"};
}

SoundSynth::Voice ReadVoice(const json& value, const std::string& field) {
    if (!value.is_object()) throw Refusal{field, "expected an object"};
    RefuseUnknown(value, field + ".",
                  {"wave", "at", "length", "pitch", "pitch_end", "vibrato", "attack", "decay",
                   "sustain", "release", "lowpass", "highpass", "gain"});
    SoundSynth::Voice voice;
    auto wave = value.find("wave");
    if (wave == value.end()) throw Refusal{field + ".wave", "missing"};
    static const std::pair<std::string_view, SoundSynth::Wave> kWaves[] = {
        {"sine", SoundSynth::Wave::Sine},
        {"triangle", SoundSynth::Wave::Triangle},
        {"square", SoundSynth::Wave::Square},
        {"saw", SoundSynth::Wave::Saw},
        {"noise", SoundSynth::Wave::Noise}};
    // The type is tested before get, which would throw the library's own exception on a
    // non-string, and Parse catches only Refusal.
    auto shape = std::find_if(std::begin(kWaves), std::end(kWaves), [&wave](const auto& w) {
        return wave->is_string() && wave->get<std::string>() == w.first;
    });
    if (shape == std::end(kWaves))
        throw Refusal{field + ".wave", "expected sine, triangle, square, saw or noise"};
    voice.Shape = shape->second;
    std::string f = field + ".";
    bool noise = voice.Shape == SoundSynth::Wave::Noise;
    voice.At = ReadNumber(value, "at", f, 0, SoundSynth::kLongest, 0.0);
    voice.Length = ReadNumber(value, "length", f, 0.001, SoundSynth::kLongest, std::nullopt);
    // Both numbers can pass their own ranges and still end too late, as 6 + 5 = 11 does. The limit
    // keeps a clip within 441000 samples.
    if (voice.At + voice.Length > SoundSynth::kLongest)
        throw Refusal{field + ".length", "the voice ends after 10 s"};
    // Noise does not use the phase, so its pitch may be left out, but AddVoice still divides by it
    // and needs a value above zero.
    voice.Pitch =
        ReadNumber(value, "pitch", f, 20, 20000, noise ? std::optional<double>(440) : std::nullopt);
    voice.PitchEnd = ReadNumber(value, "pitch_end", f, 20, 20000, voice.Pitch);
    voice.Vibrato = ReadNumber(value, "vibrato", f, 0, 0.1, 0.0);
    voice.Attack = ReadNumber(value, "attack", f, 0, SoundSynth::kLongest, 0.005);
    voice.Decay = ReadNumber(value, "decay", f, 0, SoundSynth::kLongest, 0.0);
    voice.Sustain = ReadNumber(value, "sustain", f, 0, 1, 1.0);
    voice.Release = ReadNumber(value, "release", f, 0, SoundSynth::kLongest, 0.0);
    // The slack absorbs rounding: 0.1 + 0.2 comes out just above 0.3 in doubles. The default
    // attack counts as well, so a 0.003 s voice must set a shorter one.
    if (voice.Attack + voice.Decay + voice.Release > voice.Length + 1e-9)
        throw Refusal{field + ".length", "shorter than attack, decay and release together"};
    voice.LowPass = ReadNumber(value, "lowpass", f, 0, 20000, 0.0);
    voice.HighPass = ReadNumber(value, "highpass", f, 0, 20000, 0.0);
    voice.Gain = ReadNumber(value, "gain", f, 0, 1, 1.0);
    return voice;
}

// The envelope at `t` seconds into a voice: a rise, a fall to the sustain level, and
// a fall to silence over the release; the falls ease out, as a struck string does.
double Envelope(const SoundSynth::Voice& v, double t) {
    if (v.Attack > 0 && t < v.Attack) return t / v.Attack;
    double level = v.Sustain;
    // Squaring what is left makes the fall fast at first: with sustain 0.5, halfway through the
    // decay gives 0.5 + 0.5 * 0.25 = 0.625.
    if (double d = t - v.Attack; v.Decay > 0 && d < v.Decay) {
        double left = 1 - d / v.Decay;
        level = v.Sustain + (1 - v.Sustain) * left * left;
    }
    double releaseAt = v.Length - v.Release;
    if (v.Release > 0 && t > releaseAt) {
        double left = std::max(0.0, 1 - (t - releaseAt) / v.Release);
        level *= left * left;
    }
    return level;
}

// The waves are soft: a few harmonics rather than hard edges, which alias and buzz.
double Wave(SoundSynth::Wave shape, double phase, uint32_t& noise) {
    constexpr double kTau = 2 * std::numbers::pi;
    switch (shape) {
        case SoundSynth::Wave::Sine:
            return std::sin(kTau * phase);
        case SoundSynth::Wave::Triangle:
            // Phase runs from 0 to 1: 0 gives 1, 0.5 gives -1, and 1 is back at 1, so the wrap
            // does not jump.
            return 4 * std::abs(phase - 0.5) - 1;
        case SoundSynth::Wave::Square:
            return 0.8 * (std::sin(kTau * phase) + std::sin(3 * kTau * phase) / 3 +
                          std::sin(5 * kTau * phase) / 5);
        case SoundSynth::Wave::Saw: {
            double s = 0;
            for (int k = 1; k <= 6; ++k) s += std::sin(k * kTau * phase) / k;
            return 0.6 * s;
        }
        case SoundSynth::Wave::Noise:
            // A xorshift step: zero would stay zero for ever, so the seed must not be zero. The
            // state passes from voice to voice, so reordering noise voices changes their samples.
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            return noise / 2147483647.5 - 1;
    }
    return 0;
}

// The share of the gap a one-pole filter closes each sample: 0 at 0 Hz and nearer 1 as the cutoff
// rises; 1000 Hz gives about 0.133.
double PoleFactor(double hz) {
    return 1 - std::exp(-2 * std::numbers::pi * hz / SoundSynth::kRate);
}

void AddVoice(const SoundSynth::Voice& v, std::vector<float>& out, uint32_t& noise) {
    // Start and length are cut to whole samples separately, and SampleCount must do likewise: 10.6
    // and 20.6 samples make 30, not 31.
    auto start = static_cast<size_t>(v.At * SoundSynth::kRate);
    auto n = static_cast<size_t>(v.Length * SoundSynth::kRate);
    if (out.size() < start + n) out.resize(start + n);
    // With no low-pass, a factor of 1 makes lowState follow the wave; with no high-pass, 0 keeps
    // highState at zero, so nothing is subtracted.
    double low = v.LowPass > 0 ? PoleFactor(v.LowPass) : 1;
    double high = v.HighPass > 0 ? PoleFactor(v.HighPass) : 0;
    double phase = 0;
    double lowState = 0;
    double highState = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / SoundSynth::kRate;
        // The glide is even in ratio, not in hertz: from 440 to 880 the midpoint is 440 * sqrt(2),
        // about 622 Hz.
        double hz = v.Pitch *
                    std::pow(v.PitchEnd / v.Pitch, static_cast<double>(i) / static_cast<double>(n));
        hz *= 1 + v.Vibrato * std::sin(2 * std::numbers::pi * 5 * t);
        // Phase is accumulated from step to step, so a changing pitch bends the wave without a
        // jump; wrapping it keeps it in the range Wave expects.
        phase = std::fmod(phase + hz / SoundSynth::kRate, 1.0);
        lowState += low * (Wave(v.Shape, phase, noise) - lowState);
        highState += high * (lowState - highState);
        out[start + i] += static_cast<float>((lowState - highState) * Envelope(v, t) * v.Gain);
    }
}

}  // namespace

std::optional<SoundSynth::Sound> SoundSynth::Parse(std::string_view text, const std::string& file,
                                                   std::string& error) {
    json document = json::parse(text, nullptr, false);
    try {
        if (document.is_discarded()) throw Refusal{"(file)", "not JSON"};
        if (!document.is_object()) throw Refusal{"(file)", "expected an object"};
        RefuseUnknown(document, "", {"voices", "rms", "loop"});
        Sound sound;
        sound.Rms = ReadNumber(document, "rms", "", 0.01, kPeak, kRms);
        auto loop = document.find("loop");
        if (loop != document.end()) {
            if (!loop->is_boolean()) throw Refusal{"loop", "expected true or false"};
            sound.Loop = loop->get<bool>();
        }
        auto voices = document.find("voices");
        if (voices == document.end() || !voices->is_array() || voices->empty() ||
            voices->size() > 16)
            throw Refusal{"voices", "expected a list of 1 to 16 voices"};
        for (size_t i = 0; i < voices->size(); ++i)
            sound.Voices.push_back(ReadVoice((*voices)[i], "voices[" + std::to_string(i) + "]"));
        return sound;
    } catch (const Refusal& refusal) {
        error = file + ": " + refusal.Field + ": " + refusal.Reason;
        return std::nullopt;
    }
}

std::optional<SoundSynth::Sound> SoundSynth::Read(const std::filesystem::path& file,
                                                  std::string& error) {
    std::optional<std::string> text = TextFile::Read(file, error);
    if (!text) return std::nullopt;
    return Parse(*text, file.string(), error);
}

namespace {

// Normally 882 samples; a short clip gives at most half, so the head and tail being blended do not
// overlap.
size_t Seam(size_t samples) {
    return std::min(samples / 2, static_cast<size_t>(0.02 * SoundSynth::kRate));
}

}  // namespace

size_t SoundSynth::SampleCount(const Sound& sound) {
    size_t samples = 0;
    for (const Voice& v : sound.Voices)
        samples = std::max(
            samples, static_cast<size_t>(v.At * kRate) + static_cast<size_t>(v.Length * kRate));
    return sound.Loop ? samples - Seam(samples) : samples;
}

std::vector<float> SoundSynth::Render(const Sound& sound) {
    std::vector<float> out;
    uint32_t noise = 0x1234567u;  // one seed: the same file always sounds the same
    for (const Voice& voice : sound.Voices) AddVoice(voice, out, noise);
    auto edge = std::min(out.size() / 2, static_cast<size_t>(kEdge * kRate));
    if (sound.Loop) {
        // What the tail holds is faded into the head, so the loop has no seam.
        size_t seam = Seam(out.size());
        size_t body = out.size() - seam;
        for (size_t i = 0; i < seam; ++i) {
            // At i = 0 the weight is 0, so the clip opens with out[body], the sample that followed
            // the last one kept; the weight then climbs toward the head's own sound.
            float w = static_cast<float>(i) / static_cast<float>(seam);
            out[i] = out[i] * w + out[body + i] * (1 - w);
        }
        out.resize(body);
    } else {
        for (size_t i = 0; i < edge; ++i) {
            float w = static_cast<float>(i) / static_cast<float>(edge);
            out[i] *= w;
            out[out.size() - 1 - i] *= w;
        }
    }
    double sum = 0;
    float top = 0;
    for (float s : out) {
        sum += static_cast<double>(s) * s;
        top = std::max(top, std::abs(s));
    }
    double rms = std::sqrt(sum / static_cast<double>(std::max<size_t>(1, out.size())));
    if (top > 0) {
        // The smaller gain wins, so the peak limit holds even if the loudness falls short: rms
        // 0.06 and top 0.5 aiming at 0.12 allow 2 and 1.2, and 1.2 is used.
        auto gain = static_cast<float>(std::min(sound.Rms / rms, static_cast<double>(kPeak / top)));
        for (float& s : out) s *= gain;
    }
    return out;
}

std::string SoundSynth::Wav(const std::vector<float>& samples) {
    std::string wav;
    auto put = [&wav](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    auto data = static_cast<uint32_t>(samples.size() * 2);
    wav += "RIFF";
    // The size counts what follows this field: 36 more header bytes, then two bytes a sample.
    put(36 + data, 4);
    wav += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(kRate, 4);
    put(kRate * 2, 4);
    put(2, 2);
    put(16, 2);
    wav += "data";
    put(data, 4);
    // Going through int16_t keeps a negative sample's bit pattern: -1 becomes 65535, written as ff
    // ff.
    for (float s : samples)
        put(static_cast<uint16_t>(
                static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))),
            2);
    return wav;
}

}  // namespace engine
