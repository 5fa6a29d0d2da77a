#include "engine/ui/Label.h"

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

Label::Drawer& Installed() {
    static Label::Drawer drawer;
    return drawer;
}

}  // namespace

Label::Align Label::DrawAlignment() const {
    if (!Rect() || !Rect()->Mirrored() || Alignment == Align::Center) return Alignment;
    return Alignment == Align::Left ? Align::Right : Align::Left;
}

void Label::SetDrawer(Drawer drawer) {
    Installed() = std::move(drawer);
}

void Label::Draw(DrawList& list) {
    if (Installed() && !Text.empty() && DrawColor().a > 0) Installed()(list, *this);
}

}  // namespace engine
