#pragma once

#include "engine/anim/AnimatorFile.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class Canvas;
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
};

}  // namespace engine
