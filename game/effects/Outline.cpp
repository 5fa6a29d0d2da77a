/*
 * Shows the rim sprite in answer to two events found on parents: a tap shows it for a short time,
 * and a spawned connector shows it until that connector is deleted. Without either parent
 * component or the sprite it disables itself.
 */
#include "game/effects/Outline.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/core/DeferredFunctions.h"
#include "game/routes/PathConnector.h"
#include "game/routes/VehiclePathConnectorHandler.h"
#include "game/vehicles/VehicleInputHandler.h"

namespace game {

bool Outline::Shown() const {
    return outline && outline->Enabled();
}

void Outline::Start() {
    auto* input = Object().GetComponentInParent<VehicleInputHandler>();
    auto* dragHandler = Object().GetComponentInParent<VehiclePathConnectorHandler>();
    outline = Object().GetComponent<engine::SpriteRenderer>();
    if (!input || !dragHandler || !outline) {
        SetEnabled(false);
        return;
    }
    Show(false);
    input->OnTap.Subscribe(*this, [this] {
        Show(true);
        ++tapFlashes;
        // The outline may be gone when the wait ends.
        engine::ObjectRef<Outline> self(this);
        DeferredFunctions::WaitFor(kTapFlashSeconds, [self] {
            // Only the last open wait hides the rim: with taps at 0 and 0.1 seconds, the wait
            // ending at 0.25 leaves one open and the one at 0.35 hides it.
            if (!self || --self->tapFlashes > 0) return;
            self->Show(false);
        });
    });
    dragHandler->OnPathConnectorSpawn.Subscribe(*this, [this](PathConnector* connector) {
        if (!connector) return;
        Show(true);
        engine::ObjectRef<PathConnector> watched(connector);
        // The handler needs its own id to unsubscribe, but the id is known only after Subscribe
        // returns, so both share it on the heap.
        auto id = std::make_shared<engine::SubscriptionId>();
        *id = connector->OnDelete.Subscribe(*this, [this, watched, id] {
            Show(false);
            if (watched) watched->OnDelete.Unsubscribe(*id);
        });
    });
}

void Outline::Show(bool shown) {
    if (outline) outline->SetEnabled(shown);
}

}  // namespace game
