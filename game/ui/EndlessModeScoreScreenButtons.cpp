/*
 * Turns on each child of the buttons' object, then takes next level away if the level after the
 * current one is still locked in timed mode.
 */
#include "game/ui/EndlessModeScoreScreenButtons.h"

#include "engine/scene/SceneObject.h"
#include "game/level/SceneLoader.h"
#include "game/save/LevelUnlockedChecker.h"

namespace game {

void EndlessModeScoreScreenButtons::Show(LevelResult) {
    for (size_t i = 0; i < Object().ChildCount(); ++i) Object().Child(i).SetActive(true);
    if (!LevelUnlockedChecker::LevelUnlockedInTimedMode(SceneLoader::CurrentLevelIndex() + 1))
        DeactivateNextLevelButton();
}

}  // namespace game
