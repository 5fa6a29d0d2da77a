#pragma once

#include <map>
#include <string>

#include "engine/scene/Event.h"
#include "engine/scene/ObjectRef.h"
#include "game/ui/PopupScreenBase.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace game {

// A tip that stops the level once per run. Hints are known by their object's name, so
// the same hint in two levels shows only the first time. While it shows, the game
// stands still and is hushed without touching the player's sound switch.
class ShowHint : public PopupScreenBase {
public:
    engine::ObjectRef<engine::SceneObject> hintMessage;
    engine::ObjectRef<engine::Button> closeButton;
    float initialWait = 0.05f;

    static bool MayShow(const std::string& hint);
    static void Reset() { displayHintDict.clear(); }

    void Show() override;
    void Hide() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline std::map<std::string, bool> displayHintDict;
    engine::SubscriptionId transitionWait{};
    bool waiting = false;
    float waited = 0;
    float timeScaleBefore = 1;
};

}  // namespace game
