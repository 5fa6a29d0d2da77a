/*
 * Connects a notice's accept and decline buttons to the stored privacy answer. Each handler
 * records the answer first and raises OnClosed second, so a listener that asks for the answer gets
 * the new one. A button that is not found is skipped.
 */
#include "game/services/PrivacyPolicy.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/services/SDKManager.h"

namespace game {

void PrivacyPolicy::Use(engine::Canvas& notice) {
    auto* root = notice.Object().GetComponent<engine::RectTransform>();
    if (auto* accept = root->Find<engine::Button>("privacy_accept"))
        accept->OnClick.Subscribe(*this, [this] { OnClickAccept(); });
    if (auto* decline = root->Find<engine::Button>("privacy_decline"))
        decline->OnClick.Subscribe(*this, [this] { OnClickReject(); });
}

void PrivacyPolicy::OnClickAccept() {
    SDKManager::PrivacyPolicyOptIn();
    OnClosed.Raise();
}

void PrivacyPolicy::OnClickReject() {
    SDKManager::PrivacyPolicyOptOut();
    OnClosed.Raise();
}

}  // namespace game
