#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "game/save/SaveManager.h"

namespace game {

enum class RemoteSource { Default, Cache, Fetch };

const char* RemoteSourceName(RemoteSource source);

// One remotely tunable value: its key, its coded default and the value in use, which
// is cached in the local store under the key so the last fetch holds from the next
// start on. A cached or fetched value of the wrong type or out of bounds is never
// used: the value in use stays, and the refusal is logged once per run.
template <typename T>
class RemoteGenericData {
public:
    RemoteGenericData(std::string id, T defaultValue, T min = Lowest(), T max = Highest())
        : id(std::move(id)), defaultValue(defaultValue), value(defaultValue), min(min), max(max) {
        if (auto cached = SaveManager::LoadLocalJson<T>(this->id)) {
            if (Take(*cached, "cached")) source = RemoteSource::Cache;
        }
    }

    const std::string& ID() const { return id; }
    T DefaultValue() const { return defaultValue; }
    T Value() const { return value; }
    RemoteSource Source() const { return source; }
    T Min() const { return min; }
    T Max() const { return max; }

    // Takes this key's value from a fetched set; a set without the key changes nothing.
    void RefreshData(const nlohmann::json& fetched) {
        auto found = fetched.find(id);
        if (found == fetched.end() || !Take(*found, "fetched")) return;
        source = RemoteSource::Fetch;
        SaveManager::SaveLocal(id, value);
    }

private:
    static constexpr T Lowest() {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
            return std::numeric_limits<T>::lowest();
        else
            return T{};
    }
    static constexpr T Highest() {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
            return std::numeric_limits<T>::max();
        else
            return T{};
    }

    // Each kind reads its own type only: 5.0 is no whole number, "5" no number.
    static bool Read(const nlohmann::json& json, T& out) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_boolean()) return false;
        } else if constexpr (std::is_same_v<T, int64_t>) {
            if (!json.is_number_integer()) return false;
            if (json.is_number_unsigned() &&
                json.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
                return false;
        } else if constexpr (std::is_same_v<T, double>) {
            if (!json.is_number() || !std::isfinite(json.get<double>())) return false;
        } else {
            if (!json.is_string()) return false;
        }
        out = json.get<T>();
        return true;
    }

    bool InBounds(const T& candidate) const {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
            return candidate >= min && candidate <= max;
        else
            return true;
    }

    bool Take(const nlohmann::json& json, const char* from) {
        T candidate{};
        bool typed = Read(json, candidate);
        if (typed && InBounds(candidate)) {
            value = candidate;
            return true;
        }
        if (!warned) {
            warned = true;
            std::string why = typed ? "is out of bounds" : "has the wrong type";
            engine::Log::Warning("remote value \"" + id + "\": the " + from + " value " + why +
                                 "; keeping " + nlohmann::json(value).dump());
        }
        return false;
    }

    std::string id;
    T defaultValue;
    T value;
    T min;
    T max;
    RemoteSource source = RemoteSource::Default;
    bool warned = false;
};

using RemoteBoolData = RemoteGenericData<bool>;
using RemoteLongData = RemoteGenericData<int64_t>;
using RemoteDoubleData = RemoteGenericData<double>;
using RemoteStringData = RemoteGenericData<std::string>;

}  // namespace game
