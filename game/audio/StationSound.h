#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
}

namespace game {

// A passenger appearing at its station, and each one boarding: the last passengers
// of a station play the later clips of `PassengerLeave`.
class StationSound : public engine::Component {
public:
    const engine::AudioClip* PassengerEnter = nullptr;
    std::vector<const engine::AudioClip*> PassengerLeave;

    void Start() override;

private:
    void Left() const;
};

}  // namespace game
