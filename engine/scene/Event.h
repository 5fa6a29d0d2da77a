#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/EngineObject.h"

namespace engine {

using SubscriptionId = uint64_t;

// A multicast callback list. Raising calls the subscribers present at that moment, in
// subscription order, even when one of them subscribes or unsubscribes meanwhile:
// changes made during a raise wait until it is over. Storage is reused, so once warm
// neither raising nor re-subscribing allocates.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    SubscriptionId Subscribe(Handler handler) { return Add(nullptr, std::move(handler)); }

    // The handler is skipped once its owner has been destroyed, so a forgotten
    // unsubscribe cannot call into a dead component.
    SubscriptionId Subscribe(const EngineObject& owner, Handler handler) {
        return Add(&owner, std::move(handler));
    }

    void Unsubscribe(SubscriptionId id) {
        for (Entry& e : entries)
            if (e.id == id) e.removed = true;
        for (Entry& e : pending)
            if (e.id == id) e.removed = true;
        Compact();
    }

    void Raise(Args... args) {
        // Subscribers added meanwhile wait in `pending`, so `entries` never moves under
        // a running handler.
        ++raising;
        for (Entry& e : entries) {
            if (e.owned && !EngineObject::Find(e.owner)) continue;
            e.handler(args...);
        }
        --raising;
        Compact();
    }

    size_t SubscriberCount() const {
        size_t count = 0;
        for (const Entry& e : entries) count += !e.removed;
        for (const Entry& e : pending) count += !e.removed;
        return count;
    }
    void Clear() {
        for (Entry& e : entries) e.removed = true;
        for (Entry& e : pending) e.removed = true;
        Compact();
    }
    // Hands every subscriber, with its id, to `target` (after target's own).
    void MoveSubscribersTo(Event& target) {
        if (&target == this) return;
        for (const std::vector<Entry>* list : {&entries, &pending})
            for (const Entry& e : *list)
                if (!e.removed) target.pending.push_back(e);
        target.Compact();
        Clear();
    }

private:
    struct Entry {
        SubscriptionId id;
        bool owned;
        bool removed;
        ObjectId owner;
        Handler handler;
    };

    SubscriptionId Add(const EngineObject* owner, Handler handler) {
        SubscriptionId id = ++lastId;  // unique across events, so ids survive a move
        pending.push_back(
            {id, owner != nullptr, false, owner ? owner->Id() : ObjectId{}, std::move(handler)});
        Compact();
        return id;
    }

    // Removed entries (and those of dead owners) leave once no raise is running;
    // those still present at a running raise are called by it all the same.
    void Compact() {
        if (raising > 0) return;
        std::erase_if(entries, [](const Entry& e) {
            return e.removed || (e.owned && !EngineObject::Find(e.owner));
        });
        for (Entry& e : pending)
            if (!e.removed) entries.push_back(std::move(e));
        pending.clear();
    }

    std::vector<Entry> entries;
    std::vector<Entry> pending;
    int raising = 0;
    static inline SubscriptionId lastId = 0;
};

}  // namespace engine
