/*
 * Turns read layout data into live scene objects. Build makes the root with its canvas, and
 * BuildElement attaches one element to an existing tree. Both hand over to Element, which creates
 * an object, adds the parts its data carries, recurses into the children and only then resolves
 * ids and binds the animator. Values are copied over without checks, so ranges and unique ids have
 * to be settled when the layout is read.
 */
#include "engine/ui/UiBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

// What an animation state may drive on an element.
void BindAnimator(Animator& animator, RectTransform& rect) {
    SceneObject& o = rect.Object();
    // The parts are looked up once, here, so they must already be on the object. A part the
    // element lacks leaves an empty reference, and the bindings that need it then do nothing.
    ObjectRef<RectTransform> r = rect;
    ObjectRef<Graphic> graphic = o.GetComponent<Graphic>();
    ObjectRef<CanvasGroup> group = o.GetComponent<CanvasGroup>();
    ObjectRef<Image> image = o.GetComponent<Image>();
    animator.Bind("scale", [r](const float* v) {
        if (r) r->Scale = {v[0], v[1]};
    });
    animator.Bind("offset", [r](const float* v) {
        if (r) r->Offset = {v[0], v[1]};
    });
    // With a CanvasGroup the fade reaches everything below the element; without one it changes
    // only the element's own graphic. With both, the graphic's colour keeps its alpha.
    animator.Bind("alpha", [group, graphic](const float* v) {
        if (group)
            group->Alpha = v[0];
        else if (graphic)
            graphic->Color.a = v[0];
    });
    animator.Bind("color", [graphic](const float* v) {
        if (graphic) graphic->Color = {v[0], v[1], v[2], v[3]};
    });
    animator.Bind("fill", [image](const float* v) {
        if (image) image->FillAmount = v[0];
    });
    animator.BindFrames("art", [image](const std::string& art) {
        if (image) image->Art = art;
    });
}

// Carries the animation library through the recursion. It is held by reference, so the library
// must outlive the build.
struct Build {
    const AnimatorLibrary& animations;

    // Ids are looked up under root, which stays the same through the whole recursion while parent
    // changes at each level.
    void Element(const UiElementData& e, SceneObject& parent, RectTransform& root) {
        SceneObject& o = SceneObject::Create(e.id, &parent);
        auto& rect = o.AddComponent<RectTransform>();
        rect.AnchorMin = e.anchorMin;
        rect.AnchorMax = e.anchorMax;
        rect.Pivot = e.pivot;
        rect.Offset = e.offset;
        rect.Size = e.size;
        rect.Scale = e.scale;
        if (e.group) {
            auto& g = o.AddComponent<CanvasGroup>();
            g.Alpha = e.group->alpha;
            g.Interactable = e.group->interactable;
            g.BlocksTouches = e.group->blocksTouches;
        }
        if (e.image) {
            auto& image = o.AddComponent<Image>();
            image.Art = e.image->art;
            image.Color = e.image->color;
            image.Border = e.image->border;
            image.BorderShare = e.image->borderShare;
            image.Fill = e.image->fill;
            image.FillAmount = e.image->fillAmount;
            image.Touchable = e.image->touchable;
        }
        if (e.label) {
            auto& label = o.AddComponent<Label>();
            label.Text = e.label->text;
            label.Key = e.label->key;
            label.Font = e.label->font;
            label.FontSize = e.label->fontSize;
            label.Color = e.label->color;
            label.Alignment = e.label->align;
            label.VerticalAlign = e.label->verticalAlign;
            label.Wrap = e.label->wrap;
            label.BestFit = e.label->bestFit;
            label.Outline = e.label->outline;
            label.OutlineColor = e.label->outlineColor;
        }
        if (e.button) {
            auto& button = o.AddComponent<Button>();
            button.Interactable = e.button->interactable;
            button.FocusFirst = e.button->focusFirst;
        }
        // The checkmark is not linked yet, so this only stores the flag; Toggle::Start shows or
        // hides the checkmark later.
        if (e.toggle) o.AddComponent<Toggle>().SetIsOn(e.toggle->on);
        if (e.scroll) o.AddComponent<ScrollList>().Vertical = e.scroll->vertical;
        if (e.layout) {
            auto& layout = o.AddComponent<LayoutGroup>();
            layout.Along = e.layout->along;
            layout.Spacing = e.layout->spacing;
            layout.Padding = e.layout->padding;
            layout.Alignment = e.layout->align;
            layout.StretchAcross = e.layout->stretch;
            layout.FitContent = e.layout->fit;
        }
        if (!e.active) o.SetActive(false);
        for (const UiElementData& child : e.children) Element(child, o, root);
        // References by id, once everything below exists.
        if (e.toggle && !e.toggle->checkmark.empty())
            if (RectTransform* check = root.Find(e.toggle->checkmark))
                o.GetComponent<Toggle>()->Checkmark = &check->Object();
        // A lookup that finds nothing leaves Content empty, which ScrollList treats as nothing to
        // move: its MaxScroll is then 0.
        if (e.scroll) o.GetComponent<ScrollList>()->Content = root.Find(e.scroll->content);
        if (!e.animator.empty()) {
            auto& animator = o.AddComponent<Animator>();
            BindAnimator(animator, rect);
            auto found = animations.find(e.animator);
            if (found == animations.end())
                Log::Error("ui " + e.id + ": no animation controller \"" + e.animator + "\"");
            else
                animator.SetController(found->second);
        }
    }
};

}  // namespace

Canvas& UiBuilder::Build(const UiLayoutData& layout, const AnimatorLibrary& animations,
                         SceneObject* parent) {
    // Stays in scope until the whole tree is built and its ids are linked.
    AwakeBatch batch;
    SceneObject& root = SceneObject::Create(layout.name, parent);
    auto& rect = root.AddComponent<RectTransform>();
    rect.Stretch();
    auto& canvas = root.AddComponent<Canvas>();
    canvas.ReferenceSize = layout.referenceSize;
    canvas.SortOrder = layout.sortOrder;
    // The struct keyword is needed: inside this class the plain name Build means the member
    // function, which hides the type.
    struct Build build {
        animations
    };
    for (const UiElementData& e : layout.elements) build.Element(e, root, rect);
    return canvas;
}

RectTransform& UiBuilder::BuildElement(const UiElementData& element,
                                       const AnimatorLibrary& animations, RectTransform& parent) {
    AwakeBatch batch;
    struct Build build {
        animations
    };
    // The parent serves twice: as the object to attach to and as the root for id lookups.
    build.Element(element, parent.Object(), parent);
    // The new element is taken to be the parent's last child. Its own children go beneath it, so
    // they do not shift that index.
    SceneObject& made = parent.Object().Child(parent.Object().ChildCount() - 1);
    return *made.GetComponent<RectTransform>();
}

}  // namespace engine
