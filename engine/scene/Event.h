#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/EngineObject.h"

namespace engine {

using SubscriptionId = uint64_t;

// A multicast callback list. Raising calls the subscribers present at that moment, in
// subscription order, even when one of them subscribes or unsubscribes meanwhile: the
// list is copied on change, so raising never allocates.
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    SubscriptionId Subscribe(Handler handler) { return Add(nullptr, std::move(handler)); }

    // The handler is skipped (and dropped) once its owner has been destroyed, so a
    // forgotten unsubscribe cannot call into a dead component.
    SubscriptionId Subscribe(const EngineObject& owner, Handler handler) {
        return Add(&owner, std::move(handler));
    }

    void Unsubscribe(SubscriptionId id) {
        auto next = std::make_shared<List>(*subscribers);
        std::erase_if(*next, [id](const Entry& e) { return e.id == id; });
        subscribers = std::move(next);
    }

    void Raise(Args... args) const {
        std::shared_ptr<const List> snapshot = subscribers;
        for (const Entry& e : *snapshot) {
            if (e.owned && !EngineObject::Find(e.owner)) continue;
            e.handler(args...);
        }
    }

    size_t SubscriberCount() const { return subscribers->size(); }
    void Clear() { subscribers = std::make_shared<List>(); }

  private:
    struct Entry {
        SubscriptionId id;
        bool owned;
        ObjectId owner;
        Handler handler;
    };
    using List = std::vector<Entry>;

    SubscriptionId Add(const EngineObject* owner, Handler handler) {
        auto next = std::make_shared<List>();
        next->reserve(subscribers->size() + 1);
        for (const Entry& e : *subscribers)
            if (!e.owned || EngineObject::Find(e.owner)) next->push_back(e);
        SubscriptionId id = ++lastId;
        next->push_back(
            {id, owner != nullptr, owner ? owner->Id() : ObjectId{}, std::move(handler)});
        subscribers = std::move(next);
        return id;
    }

    std::shared_ptr<const List> subscribers = std::make_shared<List>();
    SubscriptionId lastId = 0;
};

}  // namespace engine
