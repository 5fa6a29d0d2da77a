#pragma once

#include "engine/scene/ObjectRef.h"
#include "game/ui/BaseUIScreen.h"

namespace game {

class ScrollList;
class UIButton;

// The right-hand screen: the list of level cards, opening on the level last played.
class LevelSelectScreen : public BaseUIScreen {
public:
    static constexpr const char* SAVE_CODE = "lastPlayedLevel";

    engine::ObjectRef<UIButton> homeButton;
    engine::ObjectRef<ScrollList> list;
    // Open on this screen at once (the run came back from a level).
    bool startHere = false;

    // The next main menu opens here.
    static void ViewLevelSelect();
    // The remembered card: the level's number, 0 for the tutorial.
    static int SelectedLevel() { return selectedLevel; }
    static void SetSelectedLevel(int levelIndex);
    static void Reset() { selectedLevel = 1; }

    void OnClickHome();
    // Enter: the selected card's play button, if it may be played.
    void PlaySelected();
    // Up and Down: the card before or after the selected one.
    void Step(int cards);

    void Awake() override;
    void Start() override;
    // The keys' focus starts on the selected card's play button.
    void LateUpdate() override;

protected:
    void AddCameraEvent() override;
    void AddGestureEvent() override;
    void AddArrowsEvent() override;

private:
    static inline int selectedLevel = 1;
};

}  // namespace game
