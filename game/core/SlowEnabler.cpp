/*
 * Hides the listed objects on Awake, then starts a routine that shows one list per frame and
 * updates the progress, waits for AllowAutoComplete if needed, shows the final group and raises
 * OnAllLoaded.
 */
#include "game/core/SlowEnabler.h"

#include "engine/routine/Routines.h"

namespace game {
namespace {

void SetAll(const EnableItemList& list, bool active) {
    for (const auto& ref : list.array)
        if (engine::SceneObject* o = ref.Get()) o->SetActive(active);
}

}  // namespace

void SlowEnabler::Awake() {
    Singleton::Awake();
    for (const auto& list : enableList) SetAll(list, false);
    SetAll(enableOnComplete, false);
    engine::Routines::Start(Object(), [](engine::ObjectRef<SlowEnabler> self) -> engine::Routine {
        size_t lists = self->enableList.size();
        for (size_t i = 0; i < lists; ++i) {
            SetAll(self->enableList[i], true);
            // Counts the list just shown: the second of four gives 0.5, the last gives 1.
            self->progress = static_cast<float>(i + 1) / static_cast<float>(lists);
            co_await engine::wait::EndOfFrame();
        }
        if (!AllowAutoComplete) co_await engine::wait::Until([] { return AllowAutoComplete; });
        SetAll(self->enableOnComplete, true);
        self->OnAllLoaded.Raise();
    }(this));
}

}  // namespace game
