#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Vec2.h"

namespace engine {

class Canvas;
class DrawList;
class RectTransform;

// Lays out every enabled canvas, routes the pointer to its elements and draws them
// after the world. The interface sees the pointer first: the engine hands it the
// frame's pointer right after input is read, and game input asks PressTaken() to
// leave a press alone that landed on the interface.
class UiSystem {
public:
    // Pixels the pointer moves while pressed before the press becomes a drag.
    static constexpr float kDragThreshold = 10;

    // Rectangles, groups and clips of every element, from the current fields.
    static void Refresh();
    static void HandlePointer();
    static void Draw(DrawList& list);

    // The press of this frame, and its hold until the release, landed on a touchable
    // element (anything under the pointer that blocks touches).
    static bool PressTaken();
    // The element, or one under it, is the top-most touchable one under the pointer.
    static bool PointerOver(const RectTransform& element);
    // The first element with that id in any enabled canvas, top canvas first.
    static RectTransform* Find(std::string_view id);
    // The top-most touchable element at a window pixel, or none.
    static RectTransform* TopAt(Vec2 pixel);
    // The element under the pointer, or none.
    static RectTransform* Hovered();
    // Every laid-out element of the last pass, in drawing order.
    static const std::vector<RectTransform*>& Elements();
    // Drawn over the whole interface (a focus ring); none to draw nothing more.
    static void SetOverlay(void (*draw)(DrawList&));
    // The enabled canvas drawn last (the top screen or pop-up), or none.
    static Canvas* TopCanvas();
    // Every laid-out element as {id, kind, rect [x, y, w, h] in window pixels, text,
    // key, interactable}, in drawing order.
    static nlohmann::ordered_json Dump();

    static void Reset();

private:
    friend class Canvas;
    friend class RectTransform;
    friend class UiLayoutPass;
    static uint64_t Pass();
    static void Add(Canvas& canvas);
    static void Remove(Canvas& canvas);
};

}  // namespace engine
