#pragma once

namespace game {

// The score screen of a level scene, from assets/ui/score_screen.json (the endless
// mode's from score_screen_endless.json), with its pieces wired to their elements. A
// layout that cannot be read is logged and the scene goes without a score screen.
class ScoreScreenBuilder {
public:
    static void Build(bool endless = false);
};

}  // namespace game
