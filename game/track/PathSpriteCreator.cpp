#include "game/track/PathSpriteCreator.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/track/Path.h"

namespace game {

void PathSpriteCreator::CreateSprite() {
    if (!path) path = Object().GetComponent<Path>();
    if (!path || !line) return;
    line->SetPositions(path->GetPathPoints().ToList());
    line->SetColor(lineColor);
}

// Enabling leaves the timer at 1, so one more step runs and the line stays clear
// until CreateSprite gives it its colour.
void PathSpriteCreator::Update() {
    if (timer > 1 || !line) return;
    timer += engine::Time::DeltaTime() / FadeDuration;
    engine::Rgba c = lineColor;
    c.a = lineColor.a + (0 - lineColor.a) * std::clamp(timer, 0.0f, 1.0f);
    line->SetColor(c);
}

}  // namespace game
