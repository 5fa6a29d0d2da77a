#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A tune written as text (assets/music/NAME.tune), made into a General MIDI file that
// SDL_mixer plays through FluidSynth. The text, line by line ('#' starts a comment):
//
//   tempo 84                      beats (quarter notes) a minute
//   bar 4                         beats a bar; every '|' must close a whole bar
//   track pad program 89 volume 50    a General MIDI instrument (0-127), loudness 1-127
//   track beat drums volume 60        the percussion channel: notes pick the drum
//   C4:q E4+G4:h r:q | ...        notes (name, sharp '#' or flat 'b', octave) or chords
//                                 joined by '+', rests 'r'; after ':' the length: w h q
//                                 e s (whole to sixteenth), '.' adds half, or beats
//   ... * 4                       a line ending in '* N' is played N times
//
// Tracks play together and must last equally long: the tune loops at their end.
class MusicScore {
public:
    static constexpr int kTicksPerBeat = 480;

    std::string Midi;   // a standard MIDI file image
    double Length = 0;  // seconds

    // `file` names the source in refusals: "file: line N: reason".
    static std::optional<MusicScore> Parse(std::string_view text, const std::string& file,
                                           std::string& error);
    static std::optional<MusicScore> Read(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
