#pragma once

#include <memory>
#include <utility>

#include "engine/scene/Event.h"
#include "engine/scene/SceneManager.h"

namespace game {

// The scene numbering: 0 preload, 1 logo, 2 main menu, 3 tutorial, then the levels.
// A level's index is its scene's index minus 4 (level 1 is index 0).
class SceneLoader {
public:
    // The numbered levels: the scenes, the records and the command line all count these.
    static constexpr int kLevelCount = 30;
    static constexpr int kLogoSceneIndex = 1;
    static constexpr int kMainMenuIndex = 2;
    static constexpr int kTutorialIndex = 3;
    static constexpr int kLevel1Index = 4;
    static constexpr int kLastSceneIndex = kLevel1Index + kLevelCount - 1;

    static int TotalScenes();
    static int TotalLevels() { return TotalScenes() - kLevel1Index; }
    static int CurrentSceneIndex();
    static int CurrentLevelIndex() { return FromSceneToLevel(CurrentSceneIndex()); }
    static constexpr int FromSceneToLevel(int sceneIndex) { return sceneIndex - kLevel1Index; }
    static constexpr int FromLevelToScene(int levelIndex) { return levelIndex + kLevel1Index; }
    static bool IsLastScene() { return CurrentSceneIndex() == TotalScenes() - 1; }

    // Replace the current scene; it is built before the next frame. OnLevelLoaded is
    // raised once a scene with a level index of 0 or more is in, before the operation
    // completes.
    static std::shared_ptr<engine::SceneLoadOperation> LoadScene(int sceneIndex);
    static void LoadLevel(int levelIndex) { LoadScene(FromLevelToScene(levelIndex)); }
    static void RestartLevel() { LoadScene(CurrentSceneIndex()); }
    // Scene 0 after the last.
    static void NextLevel();
    static void LoadSceneAsync(int sceneIndex);
    static void LoadSceneAdditiveAsync(int sceneIndex);

    static engine::Event<int>& OnLevelLoaded() { return onLevelLoaded; }
    // The next main menu opens on its level list (once), as after leaving a level.
    static void ViewLevelSelect() { startOnLevelSelect = true; }
    static bool TakeStartOnLevelSelect() { return std::exchange(startOnLevelSelect, false); }
    static void Reset() {
        onLevelLoaded.Clear();
        startOnLevelSelect = false;
    }

private:
    static inline engine::Event<int> onLevelLoaded;
    static inline bool startOnLevelSelect = false;
};

}  // namespace game
