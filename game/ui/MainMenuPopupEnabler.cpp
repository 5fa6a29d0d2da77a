/*
 * Numbers the pop-ups and listens to them all before offering the first, then lets each OnHide
 * pass the offer to the following index.
 */
#include "game/ui/MainMenuPopupEnabler.h"

#include "game/ui/PopupScreenBase.h"

namespace game {

void MainMenuPopupEnabler::Start() {
    for (size_t i = 0; i < popupList.size(); ++i) {
        PopupScreenBase* popup = popupList[i].Get();
        if (!popup) continue;
        popup->Index = static_cast<int>(i);
        popup->OnHide.Subscribe(*this, [this](PopupScreenBase* p) { EnableNextPopup(p); });
    }
    Offer(0);
}

void MainMenuPopupEnabler::EnableNextPopup(const PopupScreenBase* popup) {
    if (popup) Offer(popup->Index + 1);
}

void MainMenuPopupEnabler::Offer(int index) {
    // offered only grows, so a second hide of pop-up 0 asks for 1 again and is dropped here.
    if (index <= offered || index >= static_cast<int>(popupList.size())) return;
    offered = index;
    if (PopupScreenBase* popup = popupList[static_cast<size_t>(index)].Get())
        popup->Init();
    else
        Offer(index + 1);
}

}  // namespace game
