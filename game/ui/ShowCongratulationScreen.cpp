#include "game/ui/ShowCongratulationScreen.h"

#include "engine/log/Log.h"
#include "engine/ui/Button.h"

namespace game {

void ShowCongratulationScreen::Awake() {
    if (thanksButton) thanksButton->OnClick.Subscribe(*this, [this] { Hide(); });
    if (moreGamesButton) moreGamesButton->OnClick.Subscribe(*this, [this] { OnClickAppStore(); });
}

void ShowCongratulationScreen::Init() {
    if (!showCongratulationPopup && !debug) {
        Hide();
        return;
    }
    showCongratulationPopup = false;
    Show();
}

// The maker's other games have no page on this platform yet.
void ShowCongratulationScreen::OnClickAppStore() {
    engine::Log::Info(kNoStoreLink);
    Hide();
}

}  // namespace game
