#pragma once

namespace game {

// The player's ways of seeing the game, kept on the device: colour symbols shown or
// hidden, the high-contrast palette and the text size. Each is applied when loaded and
// when changed; screens built after a change show it.
class AccessibilitySettings {
public:
    static constexpr const char* SymbolsKey = "colorSymbols";
    static constexpr const char* HighContrastKey = "highContrast";
    static constexpr const char* TextSizeKey = "textSize";
    // The text sizes on offer, in percent, in the order the setting steps through them.
    static constexpr int kTextSizes[] = {100, 125, 150};

    static void Initialize();
    static void SetSymbolsShown(bool value);
    static void SetHighContrast(bool value);
    // A size that is not on offer is taken as 100.
    static void SetTextSize(int percent);
    static int TextSize();
    // 100 → 125 → 150 → 100.
    static void NextTextSize();
};

}  // namespace game
