/*
 * Waits for the cloud save to load, then has the settings of every card under the content box read
 * the records again; without a content box the refresh does nothing.
 */
#include "game/ui/LevelListUpdateOnCloudLoad.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/save/SaveManager.h"
#include "game/ui/ListItemSettings.h"

namespace game {

void LevelListUpdateOnCloudLoad::Start() {
    SaveManager::OnCloudSaveFileLoaded().Subscribe(*this, [this] { Refresh(); });
}

void LevelListUpdateOnCloudLoad::Refresh() {
    engine::RectTransform* content = contentBox.Get();
    if (!content) return;
    for (ListItemSettings* card : content->Object().GetComponentsInChildren<ListItemSettings>())
        card->UpdateSettings();
}

}  // namespace game
