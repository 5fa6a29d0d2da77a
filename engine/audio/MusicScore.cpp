/*
 * Turns a line-based text score into a MIDI file image and its length in seconds. Parse reads the
 * lines in order, and AddNotes appends timed note messages to the track declared last, moving that
 * track's clock forward. Helpers throw a Refusal when the text breaks a rule, and Parse turns it
 * into an error naming the file and line. Only when the tracks prove equally long are they written
 * out, each sorted by time and encoded as a chunk behind a tempo track.
 */
#include "engine/audio/MusicScore.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <map>
#include <sstream>
#include <vector>

#include "engine/platform/TextFile.h"

namespace engine {

namespace {

// Thrown by the helpers and caught in Parse, so it does not leave this code.
struct Refusal {
    std::string Reason;
};

// Counted from zero: this is General MIDI's percussion channel 10.
constexpr int kDrumChannel = 9;
// Far beyond any tune, and still within what a MIDI file's times can hold.
constexpr int64_t kMostBeats = 10000;
constexpr size_t kMostNotes = 100000;

// Tick is absolute, from the start of the track; Chunk turns it into the gaps MIDI stores. Bytes
// is the message without its time.
struct Event {
    int64_t Tick;
    int Order;  // at one tick: notes end before others start
    std::string Bytes;
};

// Ticks is the length so far and so the start of the next note; BarStart is its value at the last
// bar line. Velocity comes from the track's volume and goes into each of its notes.
struct Track {
    std::string Name;
    int Channel = 0;
    int Velocity = 90;
    int64_t Ticks = 0;
    int64_t BarStart = 0;
    std::vector<Event> Events;
};

int ReadInt(std::istringstream& words, const char* what, int low, int high) {
    std::string word;
    words >> word;
    size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(word, &used);
    } catch (...) {
        used = 0;
    }
    // Comparing `used` with the word's size refuses trailing text: "12x" parses as 12 but uses 2
    // of 3 characters. A missing word or a number too large for int ends in the catch and is
    // refused here too.
    if (word.empty() || used != word.size() || value < low || value > high)
        throw Refusal{std::string(what) + " expects a whole number in " + std::to_string(low) +
                      ".." + std::to_string(high)};
    return value;
}

// C4 gives 0 + 12 * 5 = 60 and Bb2 gives 11 - 1 + 12 * 3 = 46. The results run from 11 (Cb0) to
// 120 (B#8), so they fit MIDI's seven bits.
int NoteNumber(std::string_view name) {
    static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
        throw Refusal{"'" + std::string(name) + "' is not a note (C4, F#3, Bb2)"};
    int note = kSteps[name[0] - 'A'];
    size_t at = 1;
    if (name[at] == '#' || name[at] == 'b') note += name[at++] == '#' ? 1 : -1;
    std::string octave(name.substr(at));
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '8')
        throw Refusal{"'" + std::string(name) + "' needs an octave 0-8"};
    return note + 12 * (octave[0] - '0' + 1);
}

// Beats in a length: a letter with dots, or a number.
double Beats(const std::string& length) {
    static const std::map<char, double> kLetters = {
        {'w', 4}, {'h', 2}, {'q', 1}, {'e', 0.5}, {'s', 0.25}};
    if (auto letter = kLetters.find(length.empty() ? ' ' : length[0]); letter != kLetters.end()) {
        double beats = letter->second;
        double add = beats / 2;
        // Each dot adds half of what the one before added: "q." is 1 + 0.5 = 1.5 beats, "q.." is
        // 1.75.
        for (size_t i = 1; i < length.size(); ++i, add /= 2) {
            if (length[i] != '.') throw Refusal{"'" + length + "' is not a length"};
            beats += add;
        }
        return beats;
    }
    size_t used = 0;
    double beats = 0;
    try {
        beats = std::stod(length, &used);
    } catch (...) {
        used = 0;
    }
    // Written as a negated range so that "nan", which stod accepts, is refused as well.
    if (length.empty() || used != length.size() || !(beats > 0 && beats <= 64))
        throw Refusal{"'" + length + "' is not a length (w h q e s, dots, or 0-64 beats)"};
    return beats;
}

void AddNotes(Track& track, const std::string& token, int beatsPerBar) {
    if (token == "|") {
        int64_t bar = static_cast<int64_t>(beatsPerBar) * MusicScore::kTicksPerBeat;
        // A bar line checks the notes since the previous one, so a line at the very start of a
        // track is refused as a bar of 0 beats. Notes after the last bar line are not checked.
        if (track.Ticks - track.BarStart != bar) {
            std::ostringstream reason;
            reason << "a bar of "
                   << static_cast<double>(track.Ticks - track.BarStart) / MusicScore::kTicksPerBeat
                   << " beats, expected " << beatsPerBar;
            throw Refusal{reason.str()};
        }
        track.BarStart = track.Ticks;
        return;
    }
    size_t colon = token.find(':');
    if (colon == std::string::npos) throw Refusal{"'" + token + "' needs ':' and a length"};
    auto ticks = static_cast<int64_t>(
        std::lround(Beats(token.substr(colon + 1)) * MusicScore::kTicksPerBeat));
    if (ticks < 1) throw Refusal{"'" + token + "' is too short"};
    if (track.Ticks + ticks > kMostBeats * MusicScore::kTicksPerBeat)
        throw Refusal{"the track runs past " + std::to_string(kMostBeats) + " beats"};
    // Each note adds two events, its start and its end, hence the factor of 2. The test comes
    // before the token's own notes are added.
    if (track.Events.size() > 2 * kMostNotes)
        throw Refusal{"the track has more than " + std::to_string(kMostNotes) + " notes"};
    std::string pitches = token.substr(0, colon);
    if (pitches != "r") {
        std::istringstream notes(pitches);
        // The notes of a chord such as "C4+E4+G4:q" share one start and one end; the clock moves
        // once, after the loop. A rest only moves the clock.
        for (std::string name; std::getline(notes, name, '+');) {
            int note = NoteNumber(name);
            // 0x90 is MIDI's note-on, with the channel in the low four bits: drums give 0x99. The
            // same status with velocity 0 ends the note.
            auto status = static_cast<char>(0x90 | track.Channel);
            track.Events.push_back(
                {track.Ticks,
                 1,
                 {status, static_cast<char>(note), static_cast<char>(track.Velocity)}});
            // Ending a hair early lets the same note strike again cleanly.
            track.Events.push_back(
                {track.Ticks + ticks - 1, 0, {status, static_cast<char>(note), 0}});
        }
    }
    track.Ticks += ticks;
}

// Highest byte first, as MIDI requires: 6 in four bytes is 00 00 00 06.
void PutNumber(std::string& out, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// MIDI's variable-length number: seven bits a byte, highest first, with the top bit set on all but
// the last. 480 is 3 * 128 + 96 and becomes 83 60. The delta must not be negative, which the
// sorting in Chunk ensures.
void PutDelta(std::string& out, int64_t delta) {
    auto value = static_cast<uint32_t>(delta);
    std::string bytes(1, static_cast<char>(value & 0x7f));
    while (value >>= 7) bytes.insert(bytes.begin(), static_cast<char>((value & 0x7f) | 0x80));
    out += bytes;
}

std::string Chunk(std::vector<Event> events, int64_t end) {
    // Stable, so events with the same tick and order keep the order they were added in.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.Tick != b.Tick ? a.Tick < b.Tick : a.Order < b.Order;
    });
    std::string body;
    int64_t now = 0;
    for (const Event& e : events) {
        PutDelta(body, e.Tick - now);
        body += e.Bytes;
        now = e.Tick;
    }
    // The end marker sits at `end`, not at the last note, so a closing rest still counts. Its
    // length is given explicitly because the zero byte would otherwise cut the string short.
    PutDelta(body, end - now);
    body += std::string("\xff\x2f\x00", 3);
    std::string chunk = "MTrk";
    PutNumber(chunk, static_cast<uint32_t>(body.size()), 4);
    return chunk + body;
}

}  // namespace

std::optional<MusicScore> MusicScore::Parse(std::string_view text, const std::string& file,
                                            std::string& error) {
    // 0 means not given yet; ReadInt accepts only 20..300, so a score cannot set it. There is one
    // tempo for the whole tune, the last one read.
    int tempo = 0;
    int beatsPerBar = 4;
    std::vector<Track> tracks;
    std::istringstream lines{std::string(text)};
    int number = 0;
    try {
        for (std::string line; std::getline(lines, line);) {
            ++number;
            // A comment starts with a '#' of its own, not the sharp of a note.
            for (size_t at = line.find('#'); at != std::string::npos; at = line.find('#', at + 1))
                if (at == 0 || std::isspace(static_cast<unsigned char>(line[at - 1]))) {
                    line.resize(at);
                    break;
                }
            std::istringstream words(line);
            std::string word;
            if (!(words >> word)) continue;
            if (word == "tempo") {
                tempo = ReadInt(words, "tempo", 20, 300);
            } else if (word == "bar") {
                beatsPerBar = ReadInt(words, "bar", 1, 16);
            } else if (word == "track") {
                // MIDI has 16 channels and one is kept for drums, so 15 melodic tracks still get a
                // channel each.
                if (tracks.size() == 15) throw Refusal{"at most 15 tracks"};
                Track track;
                if (!(words >> track.Name)) throw Refusal{"a track needs a name"};
                std::string kind;
                words >> kind;
                std::string program;
                if (kind == "drums") {
                    track.Channel = kDrumChannel;
                } else if (kind == "program") {
                    int melodic = static_cast<int>(
                        std::count_if(tracks.begin(), tracks.end(),
                                      [](const Track& t) { return t.Channel != kDrumChannel; }));
                    // Steps over the drum channel: the ninth melodic track gets channel 8, the
                    // tenth gets 10.
                    track.Channel = melodic < kDrumChannel ? melodic : melodic + 1;
                    program = {static_cast<char>(0xc0 | track.Channel),
                               static_cast<char>(ReadInt(words, "program", 0, 127))};
                } else {
                    throw Refusal{"track " + track.Name + " needs 'program N' or 'drums'"};
                }
                if (!(words >> word) || word != "volume")
                    throw Refusal{"track " + track.Name + " needs 'volume N'"};
                track.Velocity = ReadInt(words, "volume", 1, 127);
                if (words >> word) throw Refusal{"'" + word + "' after the track's volume"};
                // At tick 0 with order 0 it sorts ahead of the notes starting there, so the first
                // one already has its instrument.
                if (!program.empty()) track.Events.push_back({0, 0, program});
                tracks.push_back(std::move(track));
            } else {
                if (tracks.empty()) throw Refusal{"notes before the first track"};
                std::vector<std::string> tokens{word};
                while (words >> word) tokens.push_back(word);
                int times = 1;
                // A closing "* N" repeats the line: "C4:h E4:h | * 4" adds eight notes in four
                // bars, with the bar check run each time.
                if (tokens.size() >= 2 && tokens[tokens.size() - 2] == "*") {
                    std::istringstream count(tokens.back());
                    times = ReadInt(count, "'*'", 1, 64);
                    tokens.resize(tokens.size() - 2);
                }
                for (int i = 0; i < times; ++i)
                    for (const std::string& token : tokens)
                        AddNotes(tracks.back(), token, beatsPerBar);
            }
        }
        // The checks below concern the whole score, so their errors say "(file)" instead of a
        // line.
        number = 0;
        if (tempo == 0) throw Refusal{"no tempo"};
        if (tracks.empty()) throw Refusal{"no track"};
        // Compared in ticks, so tracks started together also end together and the first one's
        // length can serve for the whole tune.
        for (const Track& track : tracks)
            if (track.Ticks != tracks.front().Ticks || track.Ticks == 0)
                throw Refusal{"track " + track.Name + " lasts " +
                              std::to_string(track.Ticks / kTicksPerBeat) + " beats, track " +
                              tracks.front().Name + " " +
                              std::to_string(tracks.front().Ticks / kTicksPerBeat)};
    } catch (const Refusal& refusal) {
        error = file + ": " + (number > 0 ? "line " + std::to_string(number) : "(file)") + ": " +
                refusal.Reason;
        return std::nullopt;
    }
    int64_t end = tracks.front().Ticks;
    MusicScore score;
    // Beats to seconds: 32 beats at tempo 120 last 32 * 60 / 120 = 16 seconds.
    score.Length = static_cast<double>(end) / kTicksPerBeat * 60.0 / tempo;
    score.Midi = "MThd";
    PutNumber(score.Midi, 6, 4);
    PutNumber(score.Midi, 1, 2);  // tracks played together
    // One more than the score's tracks, for the tempo track written first.
    PutNumber(score.Midi, static_cast<uint32_t>(tracks.size() + 1), 2);
    PutNumber(score.Midi, kTicksPerBeat, 2);
    std::string microseconds = "\xff\x51\x03";
    // Microseconds per beat: tempo 120 gives 500000, stored as 07 A1 20. The slowest tempo, 20,
    // gives 3000000, which still fits three bytes.
    PutNumber(microseconds, static_cast<uint32_t>(60000000 / tempo), 3);
    score.Midi += Chunk({{0, 0, microseconds}}, end);
    for (const Track& track : tracks) score.Midi += Chunk(track.Events, end);
    return score;
}

std::optional<MusicScore> MusicScore::Read(const std::filesystem::path& file, std::string& error) {
    std::optional<std::string> text = TextFile::Read(file, error);
    if (!text) return std::nullopt;
    return Parse(*text, file.string(), error);
}

}  // namespace engine
