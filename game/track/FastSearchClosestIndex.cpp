/*
 * Finds the index of a sampled track point close to a given position without measuring every
 * point. The position is first moved onto the track by the collider, if there is one; then the
 * first point of each block is ranked by squared distance, and the blocks are walked in that order
 * until a point is near enough. Recent answers are kept, so a repeated question can skip the work.
 */
#include "game/track/FastSearchClosestIndex.h"

#include <algorithm>

#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/track/Path.h"

namespace game {

FastSearchClosestIndex::FastSearchClosestIndex(Path& path, const PerformantList<engine::Vec3>& list,
                                               int divisionSize)
    : path(path), divisionSize(divisionSize), list(list) {
    // Rounds up, so 1001 points in blocks of 20 reserve 51 entries.
    searchList.reserve(static_cast<size_t>((list.Capacity() + divisionSize - 1) / divisionSize));
}

// An equal key moves up by 0.01 until it is free, so every block is kept.
void FastSearchClosestIndex::AddKey(float key, int index) {
    auto at = std::lower_bound(searchList.begin(), searchList.end(), key,
                               [](const auto& entry, float k) { return entry.first < k; });
    while (at != searchList.end() && at->first == key) {
        key += 0.01f;
        at = std::lower_bound(at, searchList.end(), key,
                              [](const auto& entry, float k) { return entry.first < k; });
    }
    searchList.insert(at, {key, index});
}

int FastSearchClosestIndex::Search(engine::Vec3 point) {
    // Only the point's x and y count.
    const engine::EdgeCollider2D* collider = path.EdgeCollider();
    // Kept with each answer, because the search begins with a query of this collider.
    bool onCollider = collider && collider->Fixture();
    for (int i = 0; i < remembered; ++i)
        if (answers[i].onCollider == onCollider &&
            engine::Vec2::SameBits(answers[i].point, point.XY()))
            return answers[i].index;
    int index = SearchAnew(point);
    answers[nextAnswer] = {point.XY(), onCollider, index};
    nextAnswer = (nextAnswer + 1) % kRemembered;
    remembered = std::min(remembered + 1, kRemembered);
    return index;
}

int FastSearchClosestIndex::SearchAnew(engine::Vec3 point) {
    engine::Vec2 onTrack = point.XY();
    if (const engine::EdgeCollider2D* collider = path.EdgeCollider())
        onTrack = engine::Physics2D::ClosestPoint(*collider, point.XY());
    searchPoint = {onTrack.x, onTrack.y, 0};

    searchList.clear();
    for (int index = 0; index < list.Count(); index += divisionSize) {
        engine::Vec3 d = list[index] - searchPoint;
        AddKey(d.x * d.x + d.y * d.y + d.z * d.z, index);
    }
    for (const auto& [key, start] : searchList) {
        for (int offset = 0; offset < divisionSize; offset += kDefaultFastSearchSkip) {
            int index = start + offset;
            if (index >= list.Count()) continue;
            // The limit applies to a squared length, so 0.2 lets in points up to about 0.447 away.
            // The first hit is returned, even if a later one is nearer.
            if ((list[index].XY() - searchPoint.XY()).SqrLength() < kDefaultPassSearchMinDistance)
                return index;
        }
    }
    // No point tried was near enough, or the list is empty.
    return 0;
}

}  // namespace game
