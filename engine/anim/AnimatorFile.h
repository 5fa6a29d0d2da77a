#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/AnimatorController.h"

namespace engine {

using AnimatorLibrary = std::map<std::string, std::shared_ptr<const AnimatorController>>;

// Reads animation state machines (assets/ui/animations.json): one object per
// controller name, with its states, their tracks and the triggers between them.
// Refuses a broken file with "file: field: reason".
class AnimatorFile {
public:
    static std::optional<AnimatorLibrary> Load(const std::filesystem::path& file,
                                               std::string& error);
    // The shipped one.
    static std::filesystem::path Shipped();
};

}  // namespace engine
