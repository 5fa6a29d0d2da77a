/*
 * Holds the element's parts of layout that need other classes: lookup by id, the cache of
 * components on the same object, and the check against UiSystem's current pass.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void RectTransform::Stretch() {
    AnchorMin = {0, 0};
    AnchorMax = {1, 1};
    // Size adds to the stretched span, so the default of 100 would make the element that much
    // larger than its parent.
    Size = {0, 0};
    Offset = {0, 0};
}

bool RectTransform::LaidOut() const {
    // A stamp left from an earlier pass no longer matches, so skipped elements need no clearing.
    return pass == UiSystem::Pass();
}

RectTransform* RectTransform::Find(std::string_view id) {
    if (Object().Name() == id) return this;
    // Depth first, so the first match in child order wins. A child without a RectTransform hides
    // everything below it from the search.
    for (size_t i = 0; i < Object().ChildCount(); ++i)
        if (auto* rect = Object().Child(i).GetComponent<RectTransform>())
            if (RectTransform* found = rect->Find(id)) return found;
    return nullptr;
}

void RectTransform::FindParts() {
    const SceneObject& object = Object();
    // The count starts at SIZE_MAX, so the first RefreshParts always gets here.
    seenComponents = object.ComponentCount();
    graphic = object.GetComponent<Graphic>();
    group = object.GetComponent<CanvasGroup>();
    layout = object.GetComponent<LayoutGroup>();
    scroll = object.GetComponent<ScrollList>();
    behaviours = object.GetComponents<UiBehaviour>();
}

}  // namespace engine
