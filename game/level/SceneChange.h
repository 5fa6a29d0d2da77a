#pragma once

namespace game {

// The one "scene change pending" guard both transitions share: while one covers the
// screen, any other request (a second click, a quick restart and a score-screen
// button) is refused, so the scene is loaded once.
class SceneChange {
public:
    static constexpr const char* kRefusal =
        "Level transition is already working. Try loading after the current transition is "
        "complete";

    static bool Pending() { return pending; }
    // False, with the refusal logged, while another change is pending.
    static bool Begin();
    static void End() { pending = false; }
    static void Reset() { pending = false; }

private:
    static inline bool pending = false;
};

}  // namespace game
