#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Rgba.h"
#include "engine/math/Vec2.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// One screen as assets/ui/*.json describes it, read by UiLayoutFile and made into
// objects by UiBuilder. Every part an element may carry is optional.
struct UiImageData {
    std::string art;
    Rgba color;
    float border = 0;
    float borderShare = 0.25f;
    Image::FillMode fill = Image::FillMode::None;
    float fillAmount = 1;
    bool touchable = true;
};

struct UiLabelData {
    std::string text;
    std::string key;
    std::string font = "regular";
    float fontSize = 36;
    Rgba color;
    Label::Align align = Label::Align::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = false;
    bool bestFit = false;
    float outline = 0;
    Rgba outlineColor{0, 0, 0, 1};
};

struct UiButtonData {
    bool interactable = true;
    bool focusFirst = false;  // where the keyboard's focus starts on its screen
};

struct UiToggleData {
    bool on = false;
    std::string checkmark;  // id of the element shown while on
};

struct UiScrollData {
    std::string content;  // id of the moving element
    bool vertical = true;
};

struct UiGroupData {
    float alpha = 1;
    bool interactable = true;
    bool blocksTouches = true;
};

struct UiLayoutGroupData {
    LayoutGroup::Direction along = LayoutGroup::Direction::Vertical;
    float spacing = 0;
    float padding = 0;
    LayoutGroup::Align align = LayoutGroup::Align::Start;
    bool stretch = false;
    bool fit = false;
};

struct UiElementData {
    std::string id;
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 offset;
    Vec2 size{100, 100};
    Vec2 scale{1, 1};
    bool active = true;
    std::optional<UiImageData> image;
    std::optional<UiLabelData> label;
    std::optional<UiButtonData> button;
    std::optional<UiToggleData> toggle;
    std::optional<UiScrollData> scroll;
    std::optional<UiGroupData> group;
    std::optional<UiLayoutGroupData> layout;
    std::string animator;  // a controller of assets/ui/animations.json
    std::vector<UiElementData> children;
};

struct UiLayoutData {
    std::string name;
    Vec2 referenceSize{1920, 1080};
    int sortOrder = 0;
    std::vector<UiElementData> elements;
};

}  // namespace engine
