#pragma once

namespace game {

// The tutorial's lessons over its level: the steps, their panel (assets/ui/
// tutorial.json), the hands and the one station that alternates between the tracks.
class TutorialSceneBuilder {
public:
    // After the level itself is built.
    static void Build();
};

}  // namespace game
