/*
 * Connects the popup's two buttons: one asks the application to quit, the other only hides the
 * popup.
 */
#include "game/ui/ShowExitPopup.h"

#include "engine/platform/Application.h"
#include "engine/ui/Button.h"

namespace game {

void ShowExitPopup::Awake() {
    if (quitButton) quitButton->OnClick.Subscribe(*this, [this] { Exit(); });
    if (stayButton) stayButton->OnClick.Subscribe(*this, [this] { Hide(); });
}

void ShowExitPopup::Exit() {
    engine::Application::Quit();
}

}  // namespace game
