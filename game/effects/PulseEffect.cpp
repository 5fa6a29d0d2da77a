/*
 * Moves a head along a borrowed list of points and draws the line up to it. Update turns time into
 * the index reached and reports the finish; FixedUpdate draws up to that index and fades the white
 * copy. The owner must keep the list alive while the pulse uses it, and may refill it. Two static
 * counters, shared by all pulses, set the drawing order.
 */
#include "game/effects/PulseEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/passengers/ColorType.h"
#include "game/track/PerformantLineRenderer.h"

namespace game {

void PulseEffect::Reset() {
    activePulseEffect = 0;
    preferredOrder = 0;
}

void PulseEffect::Awake() {
    if (!pulseLine) {
        engine::Log::Error("Pulse Effect : No Line Renderer Added. Deactivating Script");
        SetEnabled(false);
    }
}

void PulseEffect::OnEnable() {
    if (!pulseLine) return;
    // A pooled pulse may come back with its last run's state. With no route set, both updates wait
    // for FollowPath.
    points = nullptr;
    endIndex = 0;
    lerpTimer = 0;
    bgFadeTimer = 0;
    finished = false;
    if (pulseHead) pulseHead->SetEnabled(true);
    pulseLine->SetSortingOrder(preferredOrder + 2);
    pulseLine->Hide();
    // Later pulses draw above earlier ones.
    ++activePulseEffect;
    ++preferredOrder;
    // Marks that this pulse raised the counters, so OnDisable lowers them only for a pulse that
    // got this far.
    counted = true;
}

void PulseEffect::FollowPath(const PerformantList<engine::Vec3>* route) {
    if (route) points = route;
}

void PulseEffect::DrawFadingLine(const PerformantList<engine::Vec3>& route) {
    if (!fadingLine) return;
    fadingLine->SetColor(ColorOf(ColorType::None));
    if (engine::RenderSystem::Device()) fadingLine->SetPositions(route);  // only drawn
    fadingLine->Show();
}

void PulseEffect::SetColor(engine::Rgba color) {
    if (pulseLine) pulseLine->SetColor(color);
    if (pulseHead) pulseHead->tint = color;
}

void PulseEffect::SetSpeed(float speed) {
    MoveSpeed = std::max(0.0f, speed);
}

void PulseEffect::Update() {
    if (!points || points->Count() == 0) return;
    lerpTimer += engine::Time::DeltaTime() * MoveSpeed;
    int last = points->Count() - 1;
    // Progress is a share of the route, so long and short ones take equal time. With 11 points and
    // a timer of 0.37, floor(10 * 0.37) gives index 3; from 1 on it stays at 10.
    endIndex = std::clamp(
        static_cast<int>(std::floor(static_cast<float>(last) * std::min(lerpTimer, 1.0f))), 0,
        last);
    // The head is only drawn; the index it reached is what the line and the end go by.
    if (engine::RenderSystem::Device()) Object().transform.SetPosition((*points)[endIndex]);
    if (lerpTimer >= 1 && !finished) {
        finished = true;
        if (pulseHead) pulseHead->SetEnabled(false);
        OnPulseFinished.Raise();
        // Listeners are for one run; left in place, they would fire again for the next user of a
        // pooled pulse.
        OnPulseFinished.Clear();
    }
}

// The line is only ever drawn: with no device to draw on (a headless run that takes no
// picture) its thousands of points need not be copied every step.
void PulseEffect::FixedUpdate() {
    if (!points || points->Count() == 0) return;
    if (engine::RenderSystem::Device()) {
        pulseLine->ClearLine();
        // The owner may have refilled the list with fewer points since Update chose the index.
        int end = std::min(endIndex, points->Count() - 1);
        for (int i = 0; i <= end; ++i) pulseLine->SetPosition(i, (*points)[i]);
        pulseLine->BuildLine();
    }
    pulseLine->Show();
    if (fadingLine && bgFadeTimer < 1) {
        // At the default speed of 0.25 the fade takes 4 seconds, after which the line is hidden.
        bgFadeTimer += engine::Time::FixedDeltaTime() * BGFadeSpeed;
        engine::Rgba white = ColorOf(ColorType::None);
        white.a *= std::max(0.0f, 1 - bgFadeTimer);
        fadingLine->SetColor(white);
    } else if (fadingLine) {
        fadingLine->Hide();
    }
}

void PulseEffect::OnDisable() {
    if (!counted) return;
    counted = false;
    // Raised before the lists are cleared, so deletion listeners hear it; a pulse removed early
    // never reports a finish.
    OnPulseDelete.Raise();
    OnPulseFinished.Clear();
    OnPulseDelete.Clear();
    // The order climbs while pulses overlap and returns to 0 when the last one goes.
    if (--activePulseEffect <= 0) {
        activePulseEffect = 0;
        preferredOrder = 0;
    }
}

}  // namespace game
