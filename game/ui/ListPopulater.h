#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimatorFile.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UiLayout.h"

namespace engine {
class RectTransform;
}

namespace game {

class ScrollList;

// Makes the level list's cards when the scene is built: the tutorial's, then one per
// level, each from the card template with its parts wired and its ids numbered
// ("card_play_3" is level 3's play button, "_0" the tutorial's).
class ListPopulater : public engine::Component {
public:
    engine::ObjectRef<ScrollList> List;
    engine::ObjectRef<engine::RectTransform> Content;
    std::optional<engine::UiElementData> ItemTemplate;
    std::optional<engine::AnimatorLibrary> Animations;
    // Pictures of the levels: entry 0 the tutorial's, n level n's; empty, none.
    std::vector<std::string> LevelPreviews;

    void Populate(int levelCount);

private:
    void MakeCard(int listIndex);
};

}  // namespace game
