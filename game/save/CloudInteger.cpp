#include "game/save/CloudInteger.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "engine/log/Log.h"
#include "engine/storage/SaveDatabase.h"
#include "game/save/CloudSave.h"

namespace game {
namespace {

int64_t NowMicroseconds() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

CloudInteger::CloudInteger(engine::SaveDatabase* database, std::string key, MergePolicy policy,
                           int defaultValue)
    : database(database), key(std::move(key)), policy(policy), value(defaultValue) {
    if (!database) return;
    auto stored = database->GetCloud(this->key);
    if (!stored) return;
    // A row another program wrote is held to the cloud file's rules.
    std::string reason;
    auto entry = CloudEntry::Checked(stored->value, stored->policy, stored->writtenAt, reason);
    if (!entry) {
        engine::Log::Warning("save: \"" + this->key + "\": " + reason + "; using the default");
        return;
    }
    value = entry->value;
    writtenAt = entry->writtenAt;
}

void CloudInteger::Set(int newValue) {
    // A write always counts as the latest, even when the clock went back (and stays
    // the latest time there is once it is reached).
    int64_t at = std::max(NowMicroseconds(), writtenAt == INT64_MAX ? writtenAt : writtenAt + 1);
    if (policy == MergePolicy::Latest || Prefers(newValue, at)) Store(newValue, at);
}

void CloudInteger::Merge(int otherValue, int64_t otherWrittenAt) {
    if (otherValue != value && Prefers(otherValue, otherWrittenAt))
        Store(otherValue, otherWrittenAt);
}

bool CloudInteger::Prefers(int candidate, int64_t candidateWrittenAt) const {
    return MergePolicyPrefers(policy, candidate, candidateWrittenAt, value, writtenAt);
}

void CloudInteger::Store(int newValue, int64_t at) {
    value = newValue;
    writtenAt = at;
    if (database && !database->PutCloud(key, {static_cast<int>(policy), value, writtenAt}))
        engine::Log::Warning("save: cannot store \"" + key + "\": " + database->LastError());
}

}  // namespace game
