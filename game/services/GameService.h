#pragma once

#include "engine/scene/Event.h"
#include "game/save/CloudSave.h"

namespace game {

// The phone's game service as the game uses it: sign-in and the cloud save of the
// integers. Completions are raised on the main thread.
class GameService : public CloudSave {
public:
    virtual void SignIn(bool loadCloudAfter) = 0;
    virtual void SignOut() = 0;
    virtual void LoadCloud() = 0;

    engine::Event<bool> OnSignedInChanged;
    // Whether the load worked, and the cloud's values.
    engine::Event<bool, const CloudValues&> OnCloudLoadComplete;
    // Another device changed the cloud save while this one was signed in.
    engine::Event<const CloudValues&> OnNewCloudValues;
};

}  // namespace game
