#pragma once

#include "engine/anim/AnimatorFile.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class Canvas;
class RectTransform;
class SceneObject;

// Makes a read layout into objects: a canvas named as the layout, one object per
// element named by its id, with the parts the element carries. Behaviour code then
// finds its elements by id (RectTransform::Find, UiSystem::Find) and subscribes.
class UiBuilder {
public:
    // Animators of elements are given their controller from `animations` (an unknown
    // controller name is reported and the element left without states).
    static Canvas& Build(const UiLayoutData& layout, const AnimatorLibrary& animations,
                         SceneObject* parent = nullptr);
    // One element (a template such as a list's card) under an element of a built
    // screen; the ids it refers to are looked up under that element.
    static RectTransform& BuildElement(const UiElementData& element,
                                       const AnimatorLibrary& animations, RectTransform& parent);
};

}  // namespace engine
