#pragma once

#include <nlohmann/json.hpp>

namespace game {

// The stored music and sound switches.
struct SettingsSaveClass {
    bool music = true;
    bool sound = true;
    bool operator==(const SettingsSaveClass&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SettingsSaveClass, music, sound)

}  // namespace game
