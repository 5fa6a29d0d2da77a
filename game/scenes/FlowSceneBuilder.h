#pragma once

#include <string>

namespace engine {
class Canvas;
class SceneObject;
}  // namespace engine

namespace game {

// The scenes around the levels, and the overlays that change scenes, built from their
// layouts in assets/ui.
class FlowSceneBuilder {
public:
    // A shipped layout, localized; none (with the reason logged) when it cannot be read.
    static engine::Canvas* BuildScreen(const std::string& name,
                                       engine::SceneObject* parent = nullptr);
    static void BuildPreload();
    static void BuildLogo();
    // The two transitions, unless the run already has them.
    static void AddTransitions();
};

}  // namespace game
