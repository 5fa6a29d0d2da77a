#pragma once

#include "engine/scene/ObjectRef.h"
#include "game/ui/PopupScreenBase.h"

namespace game {

class PrivacyPolicy;

// The privacy notice once more in the main menu, once per installation: marked as
// shown when it shows, whatever the answer.
class ShowPrivacyPolicy : public PopupScreenBase {
public:
    static constexpr const char* SHOWN_PP_KEY = "privacy";

    engine::ObjectRef<PrivacyPolicy> privacyPolicy;
    bool debug = false;

    static bool ShownPrivacyPolicy();

    void Init() override;
};

}  // namespace game
