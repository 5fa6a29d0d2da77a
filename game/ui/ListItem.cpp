/*
 * Turns the card's distance from the list's centre line into one nearness value each frame and
 * hands it to all the card's scalers and faders.
 */
#include "game/ui/ListItem.h"

#include <algorithm>
#include <cmath>

#include "game/ui/ItemFader.h"
#include "game/ui/ItemScaler.h"
#include "game/ui/ScrollList.h"

namespace game {

float ListItem::Nearness() const {
    const ScrollList* list = List.Get();
    // A threshold of zero would divide by zero below.
    if (!list || DistanceThreshold <= 0) return 0;
    // With a threshold of 600, a card 150 units off on either side gives 1 - 0.25 = 0.75.
    return 1 -
           std::clamp(std::fabs(list->DistanceToCenter(ListIndex)) / DistanceThreshold, 0.0f, 1.0f);
}

void ListItem::Update() {
    if (!List) return;
    float t = Nearness();
    for (auto& scaler : scalers)
        if (scaler) scaler->Scale(t);
    for (auto& fader : faders)
        if (fader) fader->Fade(t);
}

}  // namespace game
