/*
 * Applies the player's display settings to the symbols, the palette and the label scale, and saves
 * each one locally when it changes. Initialize loads the saved values, falling back to symbols
 * shown, normal contrast and 100 percent. The text size has no field of its own here: it is read
 * back from the label scale.
 */
#include "game/effects/AccessibilitySettings.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/ui/Label.h"
#include "game/core/Palette.h"
#include "game/passengers/ColorSymbol.h"
#include "game/save/SaveManager.h"

namespace game {
namespace {

// Both loaded and newly set sizes pass through here, so 125 stays 125 while 110 becomes 100.
int Offered(int percent) {
    return std::ranges::find(AccessibilitySettings::kTextSizes, percent) !=
                   std::end(AccessibilitySettings::kTextSizes)
               ? percent
               : 100;
}

}  // namespace

void AccessibilitySettings::Initialize() {
    ColorSymbol::SetShown(SaveManager::LoadLocal(SymbolsKey, true));
    Palette::SetHighContrast(SaveManager::LoadLocal(HighContrastKey, false));
    engine::Label::SetTextScale(
        static_cast<float>(Offered(SaveManager::LoadLocal(TextSizeKey, 100))) / 100);
}

void AccessibilitySettings::SetSymbolsShown(bool value) {
    ColorSymbol::SetShown(value);
    SaveManager::SaveLocal(SymbolsKey, value);
}

void AccessibilitySettings::SetHighContrast(bool value) {
    Palette::SetHighContrast(value);
    SaveManager::SaveLocal(HighContrastKey, value);
}

void AccessibilitySettings::SetTextSize(int percent) {
    percent = Offered(percent);
    engine::Label::SetTextScale(static_cast<float>(percent) / 100);
    SaveManager::SaveLocal(TextSizeKey, percent);
}

int AccessibilitySettings::TextSize() {
    // Turns the scale back into percent, 1.25 into 125, rounding so that a float error cannot give
    // a number NextTextSize fails to find in the list.
    return static_cast<int>(std::lround(engine::Label::TextScale() * 100));
}

void AccessibilitySettings::NextTextSize() {
    const auto* at = std::ranges::find(kTextSizes, TextSize());
    SetTextSize(at + 1 < std::end(kTextSizes) ? *(at + 1) : kTextSizes[0]);
}

}  // namespace game
