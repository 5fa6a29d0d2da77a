#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/localization/FontManager.h"

namespace engine {
class Label;
}

namespace game {

// Beside a label: shows the translation of its key, between a fixed prefix and suffix,
// in the current language's font and direction, on its first frame and after every
// language change. Without a translation it shows FallbackText.
class LocalizedText : public engine::Component {
public:
    // Filled from the label's own text when empty.
    std::string FallbackText;
    FontManager::FontType Font = FontManager::FontType::Regular;

    const std::string& LocalizationKey() const { return key; }
    const std::string& Prefix() const { return prefix; }
    const std::string& Suffix() const { return suffix; }
    // Each stores the value and localizes again at once.
    void SetLocalizationKey(std::string value);
    void SetPrefix(std::string value);
    void SetSuffix(std::string value);
    // Fill the translation's "{0}", "{1}", ... in order.
    void SetArguments(std::vector<std::string> values);

    void Localize();
    // Shows `text` as it is: it becomes the fallback and the key is emptied.
    void SetText(std::string text);
    void SetFontSize(float size);

    void Awake() override;
    void Start() override;

private:
    std::string key, prefix, suffix;
    std::vector<std::string> arguments;
    engine::ObjectRef<engine::Label> label;
};

}  // namespace game
