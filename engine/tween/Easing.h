#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    OutElastic,
};

// The usual easing curves: 0 at 0 and 1 at 1, named as in layout and animation files.
class Easing {
public:
    static float Apply(Ease ease, float t);
    static std::optional<Ease> FromName(std::string_view name);
};

}  // namespace engine
