#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Button;
}

namespace game {

// Maps the back key (Escape, or B on a controller) to its button (by default the one on its own
// object). One press clicks one button: of all the interactable ones, the top-most (highest canvas,
// then the one made last). Nothing is clicked while the scene changes.
class ClickOnBackPress : public engine::Component {
public:
    engine::ObjectRef<engine::Button> button;

    static void Reset() {
        handledFrame = -1;
        nextOrder = 0;
    }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool Ready() const;
    int Rank() const;

    static inline std::vector<ClickOnBackPress*> live;
    static inline int64_t handledFrame = -1;
    static inline int64_t nextOrder = 0;
    int64_t order = 0;
};

}  // namespace game
