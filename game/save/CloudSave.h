#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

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
