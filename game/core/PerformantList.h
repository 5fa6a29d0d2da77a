#pragma once

#include <memory>
#include <string>

#include "engine/log/Log.h"

namespace game {

// A list over storage allocated once; Clear only resets the count, so refilling never
// allocates. A full list refuses what comes next: Add returns false and leaves the
// list as it is, and the first refusal of a list is logged as a warning.
template <class T>
class PerformantList {
public:
    explicit PerformantList(int capacity)
        : storage(std::make_unique<T[]>(static_cast<size_t>(capacity))), capacity(capacity) {}

    // Any slot up to the capacity, live or not.
    T& operator[](int index) { return storage[static_cast<size_t>(index)]; }
    const T& operator[](int index) const { return storage[static_cast<size_t>(index)]; }
    int Count() const { return count; }
    int Capacity() const { return capacity; }

    bool Add(const T& item) {
        if (count == capacity) {
            if (!refused)
                engine::Log::Warning("PerformantList: full at " + std::to_string(capacity) +
                                     " items; the ones after are left out");
            refused = true;
            return false;
        }
        storage[static_cast<size_t>(count++)] = item;
        return true;
    }
    template <class Range>
    void AddRange(const Range& items) {
        for (const T& item : items) Add(item);
    }
    void Clear() { count = 0; }

    const T* begin() const { return storage.get(); }
    const T* end() const { return storage.get() + count; }

private:
    std::unique_ptr<T[]> storage;
    int capacity;
    int count = 0;
    bool refused = false;
};

}  // namespace game
