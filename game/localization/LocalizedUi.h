#pragma once

namespace engine {
class Canvas;
}

namespace game {

// What a built screen needs to follow the language: every label with a key gets a
// LocalizedText (bold for the bold and display roles), the canvas a LocalizedCanvas.
class LocalizedUi {
public:
    static void Attach(engine::Canvas& canvas);
};

}  // namespace game
