#pragma once

#include <string_view>

#include "engine/math/Rgba.h"

namespace engine {
class SceneObject;
}

namespace game {

// The game's colours for the ground, the tracks and the screens, in two sets: the
// usual one and the high-contrast one the player may choose (stronger outlines,
// darker tracks on a lighter ground, white text on dark, opaque panels).
class Palette {
public:
    // Text on a high-contrast surface reaches at least this contrast ratio.
    static constexpr float kTextContrast = 7;

    static bool HighContrast() { return highContrast; }
    static void SetHighContrast(bool value) { highContrast = value; }
    static void Reset() { highContrast = false; }

    static engine::Rgba Ground();
    static engine::Rgba Track();
    // The border around text over the map: its colour and how much wider it is drawn.
    static engine::Rgba TextOutline();
    static float OutlineScale();
    // High contrast: text is white, and a panel or button under it is darkened until
    // white reads on it at kTextContrast. The usual set keeps the layout's colours.
    static engine::Rgba Text(engine::Rgba layoutColor);
    static engine::Rgba Surface(engine::Rgba layoutColor);
    // The pictures that are panels and buttons, which text sits on.
    static bool IsSurface(std::string_view art);
    // Every label and panel of a built screen in the chosen set, from its layout's colours.
    static void ApplyTo(engine::SceneObject& root);

    // WCAG's relative luminance and contrast ratio (1 to 21), alpha ignored.
    static float Luminance(engine::Rgba color);
    static float Contrast(engine::Rgba a, engine::Rgba b);

private:
    static inline bool highContrast = false;
};

}  // namespace game
