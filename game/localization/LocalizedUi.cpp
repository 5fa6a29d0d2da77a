/*
 * Walks a finished object tree, applies the palette, and gives each label that has a key a
 * LocalizedText beside it.
 */
#include "game/localization/LocalizedUi.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/core/Palette.h"
#include "game/localization/LocalizedCanvas.h"
#include "game/localization/LocalizedText.h"

namespace game {

void LocalizedUi::Attach(engine::Canvas& canvas) {
    canvas.Object().AddComponent<LocalizedCanvas>();
    AttachLabels(canvas.Object());
}

void LocalizedUi::AttachLabels(engine::SceneObject& root) {
    Palette::ApplyTo(root);
    for (engine::Label* label : root.GetComponentsInChildren<engine::Label>()) {
        if (label->Key.empty()) continue;
        auto& text = label->Object().AddComponent<LocalizedText>();
        text.Font =
            label->Font == "regular" ? FontManager::FontType::Regular : FontManager::FontType::Bold;
        // Set after Font, because storing the key localizes at once and would otherwise use the
        // default Regular font.
        text.SetLocalizationKey(label->Key);
    }
}

}  // namespace game
