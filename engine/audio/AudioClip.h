#pragma once

#include <string>

namespace engine {

// A loaded sound: its name (the file stem under assets/sound), its length and what the
// backend keeps to play it. Clips live as long as the engine that loaded them.
class AudioClip {
public:
    std::string Name;
    double Length = 0;     // seconds
    void* Data = nullptr;  // owned by the backend that loaded it
};

}  // namespace engine
