/*
 * Composes a label's text from a key, numbered arguments, a prefix and a suffix. Each text setter
 * stores its part and calls Localize, which rebuilds the whole string from the translation or the
 * fallback, so nothing piles up from an earlier pass. Awake finds the label, and Start subscribes
 * to language changes so that the same rebuild follows them.
 */
#include "game/localization/LocalizedText.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/core/GameDebug.h"
#include "game/localization/LocalizationManager.h"

namespace game {

void LocalizedText::SetLocalizationKey(std::string value) {
    key = std::move(value);
    Localize();
}

void LocalizedText::SetPrefix(std::string value) {
    prefix = std::move(value);
    Localize();
}

void LocalizedText::SetSuffix(std::string value) {
    suffix = std::move(value);
    Localize();
}

void LocalizedText::SetArguments(std::vector<std::string> values) {
    arguments = std::move(values);
    Localize();
}

void LocalizedText::Localize() {
    // Set up before it woke (built inside a scene), it finds its label here.
    if (!label) Awake();
    engine::Label* shown = label.Get();
    if (!shown) {
        GameDebug::ShowComponentNotFoundError<engine::Label>(this);
        return;
    }
    // This stands when the scene has no LocalizationManager or the lookup fails.
    std::string text = FallbackText;
    if (LocalizationManager::Instance()) {
        std::string error;
        if (std::optional<std::string> found = LocalizationManager::Localize(key, error))
            text = std::move(*found);
        else
            engine::Log::Warning(error);
    }
    if (FontManager::Instance()) {
        if (engine::FontChain* fonts = FontManager::GetFont(Font))
            shown->Fonts = fonts;
        else
            engine::Log::Warning("No font for " + Object().Name());
    }
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string mark = "{" + std::to_string(i) + "}";
        // Replaces the first occurrence of each mark: "{0} of {1}" with "3" and "10" becomes "3 of
        // 10". An argument without a mark is skipped.
        if (size_t at = text.find(mark); at != std::string::npos)
            text.replace(at, mark.size(), arguments[i]);
    }
    // The text layer orders the digits of a number inside right-to-left text itself, so
    // prefix and suffix go in as they are.
    shown->RightToLeft = LocalizationManager::IsLanguageRightToLeft();
    shown->Key = key;
    shown->Text = prefix + text + suffix;
}

void LocalizedText::SetText(std::string text) {
    FallbackText = std::move(text);
    // Dropping the key keeps the earlier translation from replacing the new text. Prefix, suffix
    // and arguments still apply.
    key.clear();
    Localize();
}

void LocalizedText::SetFontSize(float size) {
    if (engine::Label* shown = label.Get()) shown->FontSize = size;
}

void LocalizedText::Awake() {
    if (label) return;
    label = Object().GetComponent<engine::Label>();
    if (!label.Get()) {
        GameDebug::ShowComponentNotFoundError<engine::Label>(this);
        return;
    }
    // Localize overwrites the label's text, so the original is kept here first, unless a fallback
    // was already given.
    if (FallbackText.empty()) FallbackText = label.Get()->Text;
}

void LocalizedText::Start() {
    Localize();
    LocalizationManager::LocalizationChanged().Subscribe(*this, [this] { Localize(); });
}

}  // namespace game
