#pragma once

#include <cstdint>
#include <string>

#include "game/save/MergePolicy.h"

namespace engine {
class SaveDatabase;
}

namespace game {

// One integer mirrored to the cloud. Its device copy lives in the save database; the
// policy decides which of two values is kept, on a write and on a merge alike.
class CloudInteger {
public:
    // Reads the device copy, or `defaultValue` when there is none.
    CloudInteger(engine::SaveDatabase* database, std::string key, MergePolicy policy,
                 int defaultValue);

    int Value() const { return value; }
    MergePolicy Policy() const { return policy; }
    const std::string& Key() const { return key; }
    int64_t WrittenAt() const { return writtenAt; }

    // Stores `newValue` unless the policy keeps the one held.
    void Set(int newValue);
    // Takes another copy's value where the policy prefers it (`Latest`: the later write).
    void Merge(int otherValue, int64_t otherWrittenAt);

private:
    bool Prefers(int candidate, int64_t candidateWrittenAt) const;
    void Store(int newValue, int64_t at);

    engine::SaveDatabase* database;
    std::string key;
    MergePolicy policy;
    int value;
    int64_t writtenAt = 0;
};

}  // namespace game
