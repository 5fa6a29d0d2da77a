/*
 * Plays one clip as a passenger enters the station and picks another by how many remain as one
 * leaves.
 */
#include "game/audio/StationSound.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "game/audio/SoundManager.h"
#include "game/passengers/Station.h"

namespace game {

void StationSound::Start() {
    auto* station = Object().GetComponent<Station>();
    if (!station) return;
    station->OnPassengerEnter.Subscribe(*this, [this] {
        if (PassengerEnter) SoundManager::PlaySound(PassengerEnter);
    });
    station->OnPassengerLeave.Subscribe(*this, [this] { Left(); });
}

void StationSound::Left() const {
    // With no clips the clamp below would have an upper bound of -1.
    if (PassengerLeave.empty()) return;
    auto* station = Object().GetComponent<Station>();
    int n = static_cast<int>(PassengerLeave.size());
    int left = station ? station->PassengersCount() : 0;
    // With three clips, five left gives -3, clamped to clip 0; one left gives clip 1, none left
    // clip 2.
    SoundManager::PlaySound(
        PassengerLeave[static_cast<size_t>(std::clamp(n - 1 - left, 0, n - 1))]);
}

}  // namespace game
