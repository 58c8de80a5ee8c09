/*
 * Keeps the entries in a linked list, which gives the walking order, and a sorted index from each
 * key to its list node, which gives logarithmic lookup. Adding and removing must change both
 * together. List nodes stay where they are when others come or go, and that keeps the index's
 * iterators and the callers' references valid. Keys are stored twice and need an ordering.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// A map that is walked in the order in which its keys were first added. References to values stay valid until
/// their entry is removed.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        // A repeated key keeps its first place and takes its last value.
        for (const auto& [key, value] : entries) Set(key, value);
    }
    // Copying entry by entry builds a new index; a memberwise copy would leave iterators into the
    // other map's list.
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) Set(key, value);
    }
    // Moving a list keeps iterators to its elements valid, so the moved index still fits.
    OrderedMap(OrderedMap&&) noexcept = default;
    // Takes its argument by value, so one operator serves copy and move. A copy that throws does
    // so before this map is touched, and swapping keeps the iterators of both lists valid.
    OrderedMap& operator=(OrderedMap other) noexcept {
        _entries.swap(other._entries);
        _index.swap(other._index);
        return *this;
    }
    ~OrderedMap() = default;

    int Count() const { return static_cast<int>(_entries.size()); }
    bool Contains(const Key& key) const { return _index.contains(key); }

    /// Null when the key is absent.
    const Value* Find(const Key& key) const { return Lookup(key); }
    Value* Find(const Key& key) { return Lookup(key); }
    /// Throws std::out_of_range when the key is absent.
    const Value& At(const Key& key) const { return _index.at(key)->second; }
    Value& At(const Key& key) { return _index.at(key)->second; }
    // Returns a copy, so changing the result leaves the map as it was.
    Value GetOr(const Key& key, Value fallback) const { return Contains(key) ? At(key) : fallback; }

    /// Adds a default value when the key is absent.
    Value& operator[](const Key& key) { return Contains(key) ? At(key) : Append(key, Value()); }
    /// Adds or replaces; a replaced entry keeps its place.
    Value& Set(const Key& key, Value value) {
        return Contains(key) ? At(key) = std::move(value) : Append(key, std::move(value));
    }
    /// Throws std::invalid_argument when the key is present.
    Value& Add(const Key& key, Value value) {
        if (Contains(key)) throw std::invalid_argument("the map already holds this key");
        return Append(key, std::move(value));
    }
    bool Remove(const Key& key) {
        // `key` is not used after this line, so it may be a reference to the key inside the entry
        // being removed.
        const auto node = _index.extract(key);
        if (node) _entries.erase(node.mapped());
        return !node.empty();
    }
    void Clear() { *this = OrderedMap(); }

    // A snapshot, so the map may be changed while the result is walked.
    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const value_type& entry : _entries) keys.push_back(entry.first);
        return keys;
    }
    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const value_type& entry : _entries) values.push_back(entry.second);
        return values;
    }

    // Order counts: the same entries added in another order compare unequal.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    // Values can be changed while walking, but keys are const, so the index cannot fall out of
    // step.
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

private:
    // The index holds mutable iterators, so this const method can serve both forms of Find; the
    // const one adds const again on return.
    Value* Lookup(const Key& key) const {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &found->second->second;
    }

    // The key must be absent, as the callers check first. The index would ignore a second emplace,
    // leaving a list entry that lookup cannot reach.
    Value& Append(const Key& key, Value value) {
        const iterator entry = _entries.emplace(_entries.end(), key, std::move(value));
        _index.emplace(key, entry);
        return entry->second;
    }

    std::list<value_type> _entries;
    // Every iterator here points at a live element of `_entries`, one for each entry.
    std::map<Key, iterator> _index;
};

}  // namespace engine
