#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/scene/Event.h"
#include "game/save/MergePolicy.h"

namespace game {

struct CloudEntry {
    int value = 0;
    MergePolicy policy = MergePolicy::Highest;
    int64_t writtenAt = 0;  // microseconds since the epoch

    // One rule for every copy read from outside (the cloud file, the device's database):
    // a value that is not a 32-bit integer or a policy outside 0-2 is refused, never
    // narrowed or passed on. None with `reason` ("value: ..." or "policy: ...") set.
    static std::optional<CloudEntry> Checked(int64_t value, int64_t policy, int64_t writtenAt,
                                             std::string& reason) {
        if (value < INT32_MIN || value > INT32_MAX) {
            reason = "value: not a 32-bit integer";
            return std::nullopt;
        }
        if (policy < 0 || policy > 2) {
            reason = "policy: not 0, 1 or 2";
            return std::nullopt;
        }
        return CloudEntry{static_cast<int>(value), static_cast<MergePolicy>(policy), writtenAt};
    }
    bool operator==(const CloudEntry&) const = default;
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
