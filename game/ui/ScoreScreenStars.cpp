/*
 * Hides the stars in Awake, then shows them in a chain where each star schedules the next. With
 * the default delay three stars appear at 0, 0.5 and 1 second.
 */
#include "game/ui/ScoreScreenStars.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "game/core/WaitForClassExtension.h"

namespace game {

void ScoreScreenStars::Awake() {
    for (auto& star : stars)
        if (engine::SceneObject* s = star.Get()) s->SetActive(false);
}

void ScoreScreenStars::ShowStars(int count) {
    if (!Object().ActiveInHierarchy()) return;
    // Capping by the list keeps ShowStar's index in range.
    int shown = std::min(static_cast<int>(stars.size()), count);
    if (shown > 0) ShowStar(0, shown);
}

void ScoreScreenStars::ShowStar(int index, int count) {
    // An empty slot shows nothing but still takes its turn in the chain.
    if (engine::SceneObject* star = stars[static_cast<size_t>(index)].Get()) {
        star->SetActive(true);
        if (auto* animator = star->GetComponent<engine::Animator>()) animator->Play("Show");
    }
    if (index + 1 < count)
        WaitForClassExtension::WaitFor(Object(), DelayNextStar,
                                       [this, index, count] { ShowStar(index + 1, count); });
}

}  // namespace game
