#pragma once

#include "engine/scene/Component.h"

namespace game {

// Loads the settings and the records once per run, before anything reads them. The
// first scene of a run holds one; a run that starts elsewhere loads them the same way.
// It also starts the remote values' fetch.
class Initializer : public engine::Component {
public:
    static bool BasicStuffLoaded() { return basicStuffLoaded; }
    static void LoadBasicStuff();
    static void Reset() { basicStuffLoaded = false; }

    void Awake() override;

private:
    static inline bool basicStuffLoaded = false;
};

}  // namespace game
