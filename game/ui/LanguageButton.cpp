/*
 * Labels a button with its language's own name and marks it while that language is current. A
 * press only raises OnClicked; the subscriber decides whether to call ChangeLanguage. That call
 * does not repaint, so UpdateSprite must follow it, on the button that loses the mark too.
 */
#include "game/ui/LanguageButton.h"

#include <string>

#include "engine/text/Fonts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/GameDebug.h"
#include "game/core/Palette.h"

namespace game {

void LanguageButton::Awake() {
    if (button) button->OnClick.Subscribe(*this, [this] { OnClicked.Raise(); });
    if (engine::Label* name = label.Get()) {
        std::string error;
        std::optional<std::string> own =
            LocalizationManager::LocalizeIn(language, "language.name", error);
        if (!own) GameDebug::ShowCustomError(error);
        // If the lookup fails, the manager's name for the language stands in.
        name->Text = own.value_or(std::string(LocalizationManager::NameOf(language)));
        name->Fonts =
            engine::Fonts::For(LocalizationManager::NameOf(language), engine::FontWeight::Regular);
        name->RightToLeft = language == LocalizationManager::Languages::Arabic;
    }
    UpdateSprite();
}

bool LanguageButton::Selected() const {
    return language == LocalizationManager::CurrentLanguage();
}

void LanguageButton::ChangeLanguage() {
    LocalizationManager::SetLanguage(language);
}

void LanguageButton::UpdateSprite() {
    if (image) image->Color = Palette::Surface(Selected() ? SelectedColor : DeselectedColor);
}

}  // namespace game
