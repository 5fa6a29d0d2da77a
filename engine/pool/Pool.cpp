/*
 * Each template id has a stack of references that do not keep their copies alive. Adopt tags a
 * copy with the id, Despawn follows the tag to push it, and TakeInactive pops until a living copy
 * turns up.
 */
#include "engine/pool/Pool.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
namespace {

// Marks a copy as a member of a template's pool; dies with the copy.
class PoolMember : public Component {
public:
    explicit PoolMember(int templateId) : templateId(templateId) {}
    int templateId;
};

using Copies = std::vector<ObjectRef<SceneObject>>;

std::unordered_map<int, Copies>& Pools() {
    static std::unordered_map<int, Copies> pools;
    return pools;
}

}  // namespace

SceneObject* Pool::TakeInactive(const TemplateBase& source, Vec3 position, Quat rotation,
                                SceneObject* parent) {
    Copies& copies = Pools()[source.Id()];
    while (!copies.empty()) {
        SceneObject* copy = copies.back().Get();
        copies.pop_back();
        if (!copy) continue;  // its scene was unloaded
        // Placed before it is activated, so its enable hooks already see the new position.
        Place(*copy, position, rotation, parent);
        copy->SetActive(true);
        return copy;
    }
    return nullptr;
}

void Pool::Adopt(SceneObject& copy, const TemplateBase& source) {
    // A copy keeps its first tag; adopting it again changes nothing.
    if (!copy.GetComponent<PoolMember>()) copy.AddComponent<PoolMember>(source.Id());
}

void Pool::Despawn(SceneObject& copy) {
    PoolMember* member = copy.GetComponent<PoolMember>();
    if (member) {
        Copies& copies = Pools()[member->templateId];
        // Listed twice, one copy would be handed to two spawns.
        if (std::find(copies.begin(), copies.end(), ObjectRef<SceneObject>(copy)) != copies.end())
            return;  // already back
        copies.emplace_back(&copy);
    }
    copy.SetActive(false);
}

size_t Pool::InactiveCount(const TemplateBase& source) {
    const Copies& copies = Pools()[source.Id()];
    // Dead references stay listed until popped, so size() could count too many.
    return static_cast<size_t>(
        std::count_if(copies.begin(), copies.end(), [](const auto& c) { return c.IsAlive(); }));
}

void Pool::Reset() {
    Pools().clear();
}

}  // namespace engine
