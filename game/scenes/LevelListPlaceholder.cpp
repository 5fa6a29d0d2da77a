/*
 * Finds the tutorial and level buttons of a screen by their ids and makes each click start its
 * level; a button or label that the screen lacks is skipped.
 */
#include "game/scenes/LevelListPlaceholder.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/level/LevelTransition.h"
#include "game/level/SceneLoader.h"
#include "game/localization/LocalizedText.h"

namespace game {

void LevelListPlaceholder::Use(engine::Canvas& screen) {
    auto* root = screen.Object().GetComponent<engine::RectTransform>();
    if (auto* tutorial = root->Find<engine::Button>("level_button_tutorial"))
        tutorial->OnClick.Subscribe(
            *this, [] { LevelTransition::LoadScene(SceneLoader::kTutorialIndex); });
    for (int level = 1; level <= kLevelsListed; ++level) {
        // Level 2 looks for level_button_2 and level_button_2_label, passes 1 to LoadLevel, which
        // is given a count from zero, and ends its label with a space and 2.
        std::string id = "level_button_" + std::to_string(level);
        if (auto* button = root->Find<engine::Button>(id))
            button->OnClick.Subscribe(*this, [level] { LevelTransition::LoadLevel(level - 1); });
        if (auto* label = root->Find<LocalizedText>(id + "_label"))
            label->SetSuffix(" " + std::to_string(level));
    }
}

}  // namespace game
