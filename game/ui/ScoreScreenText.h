#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/ScoreScreenResult.h"

namespace engine {
class Label;
}

namespace game {

class LocalizedText;

// The level's number, the title and the subtitle of the result.
class ScoreScreenText : public engine::Component {
public:
    struct LocalisationId {
        std::string TitleId;
        std::string SubtextId;
    };

    engine::ObjectRef<LocalizedText> title, subtext;
    LocalisationId Timeout, Crashed;
    // Titles of a won level by star count, one star first.
    std::vector<std::string> SuccessKeys;
    engine::ObjectRef<engine::SceneObject> successSubtitleParent;
    // Reads "{0} / {1}": the passengers brought and the goal.
    engine::ObjectRef<LocalizedText> successSubtitle;
    engine::ObjectRef<engine::Label> levelNumber;

    void Show(const ScoreScreenResult& shown);

    void Awake() override;

protected:
    virtual void ShowTitles(const ScoreScreenResult& shown);

private:
    void ShowLevelNumber(LevelResult result);
};

}  // namespace game
