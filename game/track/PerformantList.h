#pragma once

#include <memory>

namespace game {

// A list over storage allocated once. Adding past the capacity drops the element
// silently; Clear only resets the count, so refilling never allocates.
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

    void Add(const T& item) {
        if (count == capacity) return;
        storage[static_cast<size_t>(count++)] = item;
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
};

}  // namespace game
