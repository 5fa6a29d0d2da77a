/*
 * Copies the language's reading direction to the canvas beside it, once at Start and again on each
 * language change; the first copy covers a language chosen before the subscription existed.
 */
#include "game/localization/LocalizedCanvas.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameDebug.h"
#include "game/localization/LocalizationManager.h"

namespace game {

void LocalizedCanvas::Start() {
    Follow();
    LocalizationManager::LocalizationChanged().Subscribe(*this, [this] { Follow(); });
}

void LocalizedCanvas::Follow() {
    auto* canvas = Object().GetComponent<engine::Canvas>();
    if (!canvas) {
        GameDebug::ShowComponentNotFoundError<engine::Canvas>(this);
        return;
    }
    canvas->RightToLeft = LocalizationManager::IsLanguageRightToLeft();
}

}  // namespace game
