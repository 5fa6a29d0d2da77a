/*
 * Supplies colours for one of two sets, chosen by a shared static flag, and repaints built screens
 * to match. ApplyTo saves an element's layout colours in a PaletteColors component at its first
 * high-contrast pass and computes from those saved values afterwards, so repeated calls don't
 * compound and switching back restores the layout. Changing the flag repaints nothing by itself;
 * ApplyTo has to run again.
 */
#include "game/core/Palette.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/PaletteColors.h"

namespace game {
namespace {

constexpr engine::Rgba kWhite{1, 1, 1, 1};

// Kept on the element the first time high contrast meets it; none while the layout's
// own colours stand.
game::PaletteColors* LayoutColors(engine::Graphic& graphic, bool highContrast) {
    auto* kept = graphic.Object().GetComponent<game::PaletteColors>();
    if (kept || !highContrast) return kept;
    kept = &graphic.Object().AddComponent<game::PaletteColors>();
    // Must be read before ApplyTo recolours the graphic, or the palette's colour would be stored
    // as the layout's.
    kept->LayoutColor = graphic.Color;
    if (auto* label = dynamic_cast<engine::Label*>(&graphic)) {
        kept->LayoutOutline = label->Outline;
        kept->LayoutOutlineColor = label->OutlineColor;
    }
    return kept;
}

float Linear(float channel) {
    // Undoes the sRGB transfer curve, which is linear near black and a power above it, because the
    // luminance weights apply to linear light.
    return channel <= 0.04045F ? channel / 12.92F : std::pow((channel + 0.055F) / 1.055F, 2.4F);
}

}  // namespace

engine::Rgba Palette::Ground() {
    return highContrast ? engine::Rgba{0.88F, 0.93F, 0.84F, 1}
                        : engine::Rgba{0.56F, 0.71F, 0.45F, 1};
}

engine::Rgba Palette::Track() {
    return highContrast ? engine::Rgba{0.22F, 0.22F, 0.25F, 1} : kWhite;
}

engine::Rgba Palette::TextOutline() {
    return {0, 0, 0, 1};
}

float Palette::OutlineScale() {
    return highContrast ? 2.0F : 1.0F;
}

engine::Rgba Palette::Text(engine::Rgba layoutColor) {
    if (!highContrast) return layoutColor;
    return {1, 1, 1, layoutColor.a};
}

engine::Rgba Palette::Surface(engine::Rgba layoutColor) {
    if (!highContrast) return layoutColor;
    engine::Rgba dark = layoutColor;
    // Faint glows stay faint; a panel text sits on is made opaque, the map not showing through.
    if (dark.a >= 0.5F) dark.a = 1;
    // White has luminance 1, so the loop ends once 1.05 / (L + 0.05) reaches 7, at a luminance of
    // about 0.1. A grey of 0.5 takes four steps, to about 0.33; a colour that is already dark
    // enough is left as it is. Equal scaling of the channels keeps the hue.
    while (Contrast(kWhite, dark) < kTextContrast) {
        dark.r *= 0.9F;
        dark.g *= 0.9F;
        dark.b *= 0.9F;
    }
    return dark;
}

bool Palette::IsSurface(std::string_view art) {
    return art == "ui_panel" || art == "score_panel";
}

void Palette::ApplyTo(engine::SceneObject& root) {
    for (engine::Label* label : root.GetComponentsInChildren<engine::Label>()) {
        const PaletteColors* layout = LayoutColors(*label, highContrast);
        // Nothing saved means high contrast has not touched this label, so its layout colours
        // still stand.
        if (!layout) continue;
        label->Color = Text(layout->LayoutColor);
        label->Outline = layout->LayoutOutline * OutlineScale();
        label->OutlineColor =
            highContrast && layout->LayoutOutline > 0 ? TextOutline() : layout->LayoutOutlineColor;
    }
    for (engine::Image* image : root.GetComponentsInChildren<engine::Image>()) {
        if (!IsSurface(image->Art)) continue;
        if (const PaletteColors* layout = LayoutColors(*image, highContrast))
            image->Color = Surface(layout->LayoutColor);
    }
}

float Palette::Luminance(engine::Rgba color) {
    return 0.2126F * Linear(color.r) + 0.7152F * Linear(color.g) + 0.0722F * Linear(color.b);
}

float Palette::Contrast(engine::Rgba a, engine::Rgba b) {
    // Sorting by luminance makes the ratio independent of the argument order.
    float lighter = std::max(Luminance(a), Luminance(b));
    float darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05F) / (darker + 0.05F);
}

}  // namespace game
