#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace engine {
class Canvas;
}

namespace game {

// The privacy notice's answer: accept or decline opts the outside services in or out,
// then the notice is closed.
class PrivacyPolicy : public engine::Component {
public:
    engine::Event<> OnClosed;

    // Its buttons, found by id under the notice's canvas.
    void Use(engine::Canvas& notice);

    void OnClickAccept();
    void OnClickReject();
};

}  // namespace game
