/*
 * Shows the notice from Init unless the saved flag says it was shown before, and hides it once
 * closed; debug ignores the flag.
 */
#include "game/ui/ShowPrivacyPolicy.h"

#include "game/save/SaveManager.h"
#include "game/services/PrivacyPolicy.h"

namespace game {

bool ShowPrivacyPolicy::ShownPrivacyPolicy() {
    return SaveManager::LoadLocal(SHOWN_PP_KEY, false);
}

void ShowPrivacyPolicy::Init() {
    if (privacyPolicy) privacyPolicy->OnClosed.Subscribe(*this, [this] { Hide(); });
    if (ShownPrivacyPolicy() && !debug) {
        Hide();
        return;
    }
    Show();
    SaveManager::SaveLocal(SHOWN_PP_KEY, true);
}

}  // namespace game
