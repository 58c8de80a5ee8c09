#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <unordered_set>

#include "engine/core/Event.h"

/// A set that announces its changes. It shares the set it is given, whose direct changes go unannounced.
template <class T>
class ObservableSet {
public:
    using Set = std::unordered_set<T>;

    explicit ObservableSet(std::shared_ptr<Set> set = std::make_shared<Set>()) : _set(std::move(set)) {}

    engine::Event<const T&> Added;
    engine::Event<const T&> Removed;
    engine::Event<> Cleared;

    bool Add(const T& item) {
        const bool isNew = _set->insert(item).second;
        if (isNew) Added(item);
        return isNew;
    }
    bool Remove(T item) {
        const bool wasHeld = _set->erase(item) > 0;
        if (wasHeld) Removed(item);
        return wasHeld;
    }
    void Clear() {
        if (_set->empty()) return;
        _set->clear();
        Cleared();
    }

    bool Contains(const T& item) const { return _set->contains(item); }
    int Count() const { return static_cast<int>(_set->size()); }
    bool IsReadOnly() const { return false; }
    /// Never written: copying the set out is refused whatever the array.
    [[noreturn]] void CopyTo(std::span<T> /*array*/, int /*arrayIndex*/) const {
        throw std::logic_error("ObservableSet.CopyTo is not implemented");
    }
    auto begin() const { return _set->cbegin(); }
    auto end() const { return _set->cend(); }

private:
    std::shared_ptr<Set> _set;
};
