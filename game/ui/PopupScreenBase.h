#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Canvas;
class CanvasGroup;
}  // namespace engine

namespace game {

// A panel over a screen that takes the input while shown: the menu's swipes stop and
// the groups behind it take no press. Open pop-ups are counted, so closing one of two
// leaves the screens behind still off.
class PopupScreenBase : public engine::Component {
public:
    engine::ObjectRef<engine::CanvasGroup> group;
    // Its own canvas, switched on only while shown (the top screen is what is shown).
    engine::ObjectRef<engine::Canvas> canvas;
    std::vector<engine::ObjectRef<engine::CanvasGroup>> deactivateGroups;
    int Index = 0;

    engine::Event<PopupScreenBase*> OnHide;

    bool Shown() const { return shown; }
    static int OpenCount() { return openCount; }
    static void Reset() { openCount = 0; }

    // Decides whether to show itself; not showing passes the turn on (OnHide).
    virtual void Init() {}
    virtual void Show();
    virtual void Hide();

    void OnDestroy() override;

private:
    void SetShown(bool value);

    static inline int openCount = 0;
    bool shown = false;
    std::vector<bool> groupsWereInteractable;
};

}  // namespace game
