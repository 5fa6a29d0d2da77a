#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

class PopupScreenBase;

// Offers the menu's pop-ups one after another as the scene opens: each decides whether
// to show, and its going (or not showing) offers the next. Each is offered at most once
// per visit, however often it is hidden.
class MainMenuPopupEnabler : public engine::Component {
public:
    std::vector<engine::ObjectRef<PopupScreenBase>> popupList;

    int Offered() const { return offered; }

    void Start() override;

private:
    void EnableNextPopup(const PopupScreenBase* popup);
    void Offer(int index);

    int offered = -1;
};

}  // namespace game
