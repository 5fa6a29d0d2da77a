#pragma once

#include <vector>

#include "engine/math/Rgba.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace game {

class ListItem;
class LocalizedText;
class PlayButton;

// Fills a card from the records: title and number, the best stars (timed mode) or the
// best score (endless mode), and for a locked level what is still needed, as
// "have/need". Which of these shows follows the game mode.
class ListItemSettings : public engine::Component {
public:
    static constexpr const char* kStarArt = "score_star";
    static constexpr const char* kStarSlotArt = "score_star_slot";
    engine::Rgba EarnedStarColor{1, 1, 1, 1};  // the star art's own colours
    engine::Rgba MissingStarColor{0.78f, 0.82f, 0.86f, 1};

    engine::ObjectRef<LocalizedText> textLarge;
    engine::ObjectRef<engine::Label> textSmall;
    engine::ObjectRef<PlayButton> timedPlayButton, endlessPlayButton;
    engine::ObjectRef<engine::SceneObject> starParent;
    std::vector<engine::ObjectRef<engine::Image>> stars;
    engine::ObjectRef<engine::SceneObject> endlessScoreParent;
    engine::ObjectRef<engine::Label> endlessScoreText;
    engine::ObjectRef<engine::SceneObject> lockIcon;  // over the preview while locked
    engine::ObjectRef<engine::SceneObject> starsNeeded;
    engine::ObjectRef<engine::Label> starsNeededText;
    engine::ObjectRef<engine::SceneObject> endlessLockParent;
    engine::ObjectRef<engine::Label> endlessLockText;
    engine::ObjectRef<ListItem> item;
    bool debug = false;

    bool Unlocked() const;
    // The records again (after a cloud load): buttons, stars, texts, and the mode's look.
    void UpdateSettings();

    void Start() override;

private:
    void ApplyMode();

    int myStarCount = 0;
    bool starsShown = false, scoreShown = false, neededShown = false, lockShown = false;
};

}  // namespace game
