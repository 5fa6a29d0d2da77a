#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

// The endless mode's heads-up display, on the root of assets/ui/hud_endless.json: the
// run's score, and the level's best while the game is paused; gone at the level's end.
class EndlessModeUI : public engine::Component {
public:
    static constexpr std::string_view kScoreId = "hud_endless_score";
    static constexpr std::string_view kBestId = "hud_endless_best_score";
    static constexpr std::string_view kBestParentId = "hud_endless_best";

    engine::ObjectRef<engine::Label> currentScoreText, bestScoreText;
    engine::ObjectRef<engine::SceneObject> bestScoreParent;

    void Start() override;

private:
    void ShowBest(bool shown);
};

}  // namespace game
