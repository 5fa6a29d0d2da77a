#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

class PrivacyPolicy;

// The preload scene: shows the privacy notice on every start and, once it is answered,
// goes on to the main menu.
class Level0Manager : public engine::Component {
public:
    // Scripted and headless runs answer accept on the notice's first frame.
    static void AcceptForRun() { acceptForRun = true; }
    static bool AcceptsForRun() { return acceptForRun; }
    static void Reset() { acceptForRun = false; }

    void Use(PrivacyPolicy& notice);
    void Start() override;

private:
    static inline bool acceptForRun = false;
    engine::ObjectRef<PrivacyPolicy> policy;
};

}  // namespace game
