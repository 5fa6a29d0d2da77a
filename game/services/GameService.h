#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/scene/Event.h"
#include "game/save/MergePolicy.h"

namespace game {

struct CloudEntry {
    int value = 0;
    MergePolicy policy = MergePolicy::Highest;
    int64_t writtenAt = 0;  // microseconds since the epoch
};
using CloudValues = std::map<std::string, CloudEntry>;

// The phone's game service as the game uses it: sign-in and the cloud save of the
// integers. Completions are raised on the main thread.
class GameService {
public:
    virtual ~GameService() = default;

    virtual void SignIn(bool loadCloudAfter) = 0;
    virtual void SignOut() = 0;
    virtual bool SignedIn() const = 0;
    virtual void LoadCloud() = 0;
    // Sends every value; the cloud keeps, per key, what its policy prefers.
    virtual void Upload(CloudValues values) = 0;

    engine::Event<bool> OnSignedInChanged;
    // Whether the load worked, and the cloud's values.
    engine::Event<bool, const CloudValues&> OnCloudLoadComplete;
    // Another device changed the cloud save while this one was signed in.
    engine::Event<const CloudValues&> OnNewCloudValues;
};

}  // namespace game
