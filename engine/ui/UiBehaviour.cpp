/*
 * Looks up the element's RectTransform and caches it; an empty result is looked up again next
 * time.
 */
#include "engine/ui/UiBehaviour.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* UiBehaviour::FindRect() const {
    rect = Object().GetComponent<RectTransform>();
    return rect;
}

}  // namespace engine
