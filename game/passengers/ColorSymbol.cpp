#include "game/passengers/ColorSymbol.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace game {

void ColorSymbol::Awake() {
    mark = Object().GetComponent<engine::SpriteRenderer>();
    LateUpdate();
}

// Followed every frame: the menu's trains keep running while the switch is flipped.
void ColorSymbol::LateUpdate() {
    if (mark && mark->Enabled() != shown) mark->SetEnabled(shown);
}

}  // namespace game
