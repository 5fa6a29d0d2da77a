#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

class PrivacyPolicy;

// The preload scene: shows the privacy notice on every start and, once it is answered,
// goes on to the main menu.
class Level0Manager : public engine::Component {
public:
    // A run told to accept (--accept-privacy) goes past the notice with consent for that
    // run alone; other scripted runs go past it unanswered. Neither stores an answer: a
    // tool's run never stands in for the player's own.
    static void AcceptForRun() { acceptForRun = true; }
    static void SkipForRun() { skipForRun = true; }
    // A scripted run does not meet the notice again in the menu.
    static bool PassesForRun() { return acceptForRun || skipForRun; }
    static void Reset() { acceptForRun = skipForRun = false; }

    void Use(PrivacyPolicy& notice);
    void Start() override;

private:
    static inline bool acceptForRun = false;
    static inline bool skipForRun = false;
    engine::ObjectRef<PrivacyPolicy> policy;
};

}  // namespace game
