/*
 * Builds a polyline from flat, untextured quads and discs. Draw chooses the passes; DrawStroke
 * measures the whole length, then walks the points, using the distance covered so far for both the
 * colour blend and the dash pattern.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr int kRoundSegments = 10;

Rgba Mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

void Disc(DrawList& list, Vec2 center, float radius, Rgba color) {
    Vec2 points[kRoundSegments];
    for (int i = 0; i < kRoundSegments; ++i) {
        float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kRoundSegments;
        points[i] = center + Vec2{std::cos(a), std::sin(a)} * radius;
    }
    list.Fan(points, kRoundSegments, color);
}

}  // namespace

void LineRenderer::Draw(DrawList& list) {
    if (positions.empty() || (startColor.a <= 0 && endColor.a <= 0)) return;
    // The faint wide pass goes first so that the line itself lands on top.
    if (material == LineMaterial::Glow) DrawStroke(list, width * 2.6f, 0.25f);
    DrawStroke(list, width, 1);
}

// Segments as quads, a disc at every point for the round joins and caps. Dashes are
// two widths long with a gap of one and a half.
void LineRenderer::DrawStroke(DrawList& list, float strokeWidth, float alphaScale) {
    float half = strokeWidth * 0.5f;
    float total = 0;
    for (size_t i = 1; i < positions.size(); ++i)
        total += Vec3::Distance(positions[i - 1], positions[i]);
    float dash = strokeWidth * 2, gap = strokeWidth * 1.5f;
    float along = 0;
    const Vec2 noUv[4] = {};
    for (size_t i = 0; i < positions.size(); ++i) {
        // A folded tail repeats its last point: draw it once.
        if (i > 0 && positions[i] == positions[i - 1]) continue;
        Vec2 p = positions[i].XY();
        // With one point, or all points alike, the total is 0 and the dot takes the start colour.
        float t = total > 0 ? along / total : 0;
        // A segment has one colour, taken at its first point, so a gradient moves on in steps from
        // point to point.
        Rgba color = Mix(startColor, endColor, t);
        color.a *= alphaScale;
        // For a width of 0.1 the pattern repeats every 0.35: at 0.5 along, the phase is 0.15,
        // inside the 0.2 dash.
        bool inDash = material != LineMaterial::Dashed || std::fmod(along, dash + gap) < dash;
        if (inDash) Disc(list, p, half, color);
        // Looks past repeated points for the next distinct one; without one, the disc just drawn
        // was the end cap.
        size_t next = i + 1;
        while (next < positions.size() && positions[next] == positions[i]) ++next;
        if (next == positions.size()) break;
        Vec2 q = positions[next].XY();
        Vec2 d = q - p;
        float length = d.Length();
        // Points that differ only in z have no direction in the plane, and dividing by their
        // length would fail.
        if (length <= 1e-6f) continue;
        Vec2 side = Vec2{-d.y, d.x} / length * half;
        if (material != LineMaterial::Dashed) {
            const Vec2 quad[4] = {p + side, q + side, q - side, p - side};
            list.Quad(nullptr, quad, noUv, color);
        } else {
            // Split the segment at dash boundaries.
            float start = 0;
            while (start < length) {
                // The phase counts from the start of the line, so dashes carry on round corners.
                float phase = std::fmod(along + start, dash + gap);
                bool drawing = phase < dash;
                // Stops at the end of the current dash or gap, or at the end of the segment if
                // that is nearer.
                float end = std::min(length, start + (drawing ? dash - phase : dash + gap - phase));
                if (drawing) {
                    Vec2 a = p + d * (start / length), b = p + d * (end / length);
                    const Vec2 quad[4] = {a + side, b + side, b - side, a - side};
                    list.Quad(nullptr, quad, noUv, color);
                }
                // The small step past the boundary keeps rounding from finding the same dash or
                // gap again.
                start = end + 1e-5f;
            }
        }
        along += length;
    }
}

}  // namespace engine
