#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

// Marks a button as its screen's way back: Esc clicks it. One press clicks one
// button, the usable one on the top-most screen (of two on one screen, the later).
// Nothing is clicked while the scene changes.
class BackButton : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Reset();

private:
    static void ClickTopMost();

    static inline std::vector<engine::ObjectRef<BackButton>> shown;
    static inline int64_t handledFrame = -1;
};

}  // namespace game
