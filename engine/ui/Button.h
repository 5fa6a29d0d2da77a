#pragma once

#include <optional>
#include <string>

#include "engine/math/Rgba.h"
#include "engine/scene/Event.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Graphic;
class Image;

// A control that clicks when the pointer is released over it after pressing it.
// It shows one of four looks on the graphic of its element: a tint, and optionally
// other art (empty: the art it was built with).
class Button : public UiBehaviour {
public:
    struct Look {
        Rgba tint;
        std::string art;
    };
    enum class State { Normal, Hovered, Pressed, Disabled };

    bool Interactable = true;
    // The keyboard's focus starts here when its screen comes up.
    bool FocusFirst = false;
    Look Normal{{1, 1, 1, 1}, {}};
    Look Hovered{{0.92f, 0.92f, 0.92f, 1}, {}};
    Look Pressed{{0.75f, 0.75f, 0.75f, 1}, {}};
    Look Disabled{{0.6f, 0.6f, 0.6f, 0.5f}, {}};
    Event<> OnClick;

    // Interactable here and under every group above.
    bool IsInteractable() const;
    State CurrentState() const;

    bool TakesPress() const override { return true; }
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;
    void Start() override;
    void LateUpdate() override;

protected:
    virtual void Clicked();

private:
    bool pressed = false;
    ObjectRef<Graphic> graphic;
    ObjectRef<Image> image;
    std::optional<State> shown;
    bool swapped = false;  // the image shows a look's art; baseArt is its own
    std::string baseArt;
};

}  // namespace engine
