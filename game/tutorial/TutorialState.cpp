/*
 * Supplies the shared start and end of a step; derived steps call these around their own wiring.
 */
#include "game/tutorial/TutorialState.h"

#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialUI.h"

namespace game {

void TutorialState::Begin(TutorialManager& manager) {
    Manager = &manager;
    OnStateStart.Raise();
}

void TutorialState::Finish() {
    if (TutorialUI* ui = Manager ? Manager->UI.Get() : nullptr) ui->FadeOutText();
    OnStateFinish.Raise();
}

}  // namespace game
