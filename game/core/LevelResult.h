/*
 * Defines the ways a level can end, with fixed numeric values, and gives each a name that views a
 * string literal and so stays valid for the whole run.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

enum class LevelResult : int32_t { Success = 0, Crashed = 1, Timeout = 2 };

constexpr std::string_view LevelResultName(LevelResult result) {
    switch (result) {
        case LevelResult::Success:
            return "Success";
        case LevelResult::Crashed:
            return "Crashed";
        case LevelResult::Timeout:
            return "Timeout";
    }
    return "Success";
}

}  // namespace game
