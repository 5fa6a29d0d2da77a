#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/save/MergePolicy.h"

namespace game {

struct CloudEntry {
    int value = 0;
    MergePolicy policy = MergePolicy::Highest;
    int64_t writtenAt = 0;  // microseconds since the epoch
};
using CloudValues = std::map<std::string, CloudEntry>;

// Where the store's cloud integers go up: the game service plugs itself in once it
// has started (SaveManager::UseCloud).
class CloudSave {
public:
    virtual ~CloudSave() = default;
    virtual bool SignedIn() const = 0;
    // Sends every value; the cloud keeps, per key, what its policy prefers.
    virtual void Upload(CloudValues values) = 0;
};

}  // namespace game
