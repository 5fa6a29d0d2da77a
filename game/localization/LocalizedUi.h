#pragma once

namespace engine {
class Canvas;
class SceneObject;
}  // namespace engine

namespace game {

// What a built screen needs to follow the language: every label with a key gets a
// LocalizedText (bold for the bold and display roles), the canvas a LocalizedCanvas;
// its labels and panels take the chosen palette too.
class LocalizedUi {
public:
    static void Attach(engine::Canvas& canvas);
    // The labels alone, for elements built into a screen that is already localized.
    static void AttachLabels(engine::SceneObject& root);
};

}  // namespace game
