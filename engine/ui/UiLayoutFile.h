#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/UiLayout.h"

namespace engine {

// The one reader of screen layouts. Refuses a broken file with "file: field: reason"
// (an unknown field, a wrong type, a value out of range, a repeated id, a reference
// to an id that is not there).
class UiLayoutFile {
public:
    static std::optional<UiLayoutData> Load(const std::filesystem::path& file, std::string& error);
    // assets/ui/NAME.json
    static std::filesystem::path Shipped(const std::string& name);
    // Every shipped layout, in name order.
    static std::vector<std::filesystem::path> AllShipped();
};

}  // namespace engine
