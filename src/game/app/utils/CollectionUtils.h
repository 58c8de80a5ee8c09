#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <ranges>
#include <unordered_set>
#include <vector>

#include "game/app/utils/RandomUtils.h"

namespace Utils {

template <std::ranges::range List>
bool None(const List& list) {
    return std::ranges::begin(list) == std::ranges::end(list);
}

template <std::ranges::range List, class Predicate>
bool None(const List& list, Predicate predicate) {
    return std::ranges::none_of(list, predicate);
}

/// The elements that are present; of key and value pairs, those whose value is.
template <std::ranges::range List>
auto Compact(const List& list) {
    std::vector<std::ranges::range_value_t<List>> present;
    for (const auto& element : list) {
        if constexpr (requires { element.second; }) {
            if (element.second) present.push_back(element);
        } else {
            if (element) present.push_back(element);
        }
    }
    return present;
}

template <class T>
bool IsArrayEquals(const std::vector<T>& a, const std::vector<T>& b) {
    return a == b;
}

/// Two absent lists are equal; an absent and an empty one are not.
template <class T>
bool IsArrayEquals(const std::optional<std::vector<T>>& a, const std::optional<std::vector<T>>& b) {
    return a == b;
}

template <class T>
std::vector<T> Clone(const std::vector<T>& listToClone) {
    std::vector<T> clones;
    for (const T& element : listToClone) clones.push_back(element.Clone());
    return clones;
}

template <class T, class... Lists>
std::vector<T> ConcatLists(std::vector<T> first, const Lists&... others) {
    (first.insert(first.end(), others.begin(), others.end()), ...);
    return first;
}

/// Biased: every element goes in front of one already placed, so the first always ends last. See Randomize. It draws
/// from a source of its own, seeded from the clock on every call, and so moves the shared random sequence on by
/// nothing.
template <class T>
std::vector<T> Shuffle(const std::vector<T>& list) {
    ClockSeededRandom random;
    std::vector<T> shuffled;
    for (const T& element : list) shuffled.insert(shuffled.begin() + random.Index(shuffled.size()), element);
    return shuffled;
}

/// Every order is equally likely.
template <class T>
void Randomize(std::vector<T>& list) {
    for (std::size_t count = list.size(); count > 1; --count) std::swap(list[RandomIndex(count)], list[count - 1]);
}

/// All of `list1`, then the elements of `list2` whose hash code no element of `list1` has.
template <class T>
std::vector<T> Union(std::vector<T> list1, const std::vector<T>& list2) {
    std::unordered_set<std::size_t> codes;
    for (const T& element : list1) codes.insert(std::hash<T>()(element));
    std::ranges::copy_if(list2, std::back_inserter(list1),
                         [&](const T& element) { return !codes.contains(std::hash<T>()(element)); });
    return list1;
}

/// Ends with the shorter input.
template <class A, class B, class Selector>
auto Zip(const std::vector<A>& first, const std::vector<B>& second, Selector resultSelector) {
    std::vector<std::invoke_result_t<Selector, const A&, const B&>> results;
    for (std::size_t index = 0; index < std::min(first.size(), second.size()); ++index) {
        results.push_back(resultSelector(first[index], second[index]));
    }
    return results;
}

/// A later entry replaces an earlier one with the same key.
template <class Map, class... Maps>
Map Merge(Map me, const Maps&... others) {
    const auto take = [&me](const auto& other) {
        for (const auto& [key, value] : other) me.insert_or_assign(key, value);
    };
    (take(others), ...);
    return me;
}

template <class Map>
typename Map::mapped_type Fetch(const Map& me, const typename Map::key_type& key,
                                typename Map::mapped_type defaultValue = {}) {
    const auto found = me.find(key);
    return found == me.end() ? defaultValue : found->second;
}

/// -1 when the list does not hold the value.
template <std::ranges::range List, class T>
int IndexOf(const List& list, const T& value) {
    const auto found = std::find(std::ranges::begin(list), std::ranges::end(list), value);
    return found == std::ranges::end(list) ? -1 : static_cast<int>(found - std::ranges::begin(list));
}

template <std::ranges::range List, class T>
bool Contains(const List& list, const T& value) {
    return std::find(std::ranges::begin(list), std::ranges::end(list), value) != std::ranges::end(list);
}

/// The first element that satisfies the predicate, else an empty one.
template <std::ranges::range List, class Predicate>
std::ranges::range_value_t<List> FirstOrNone(const List& list, Predicate predicate) {
    const auto found = std::ranges::find_if(list, predicate);
    return found == std::ranges::end(list) ? std::ranges::range_value_t<List>{} : *found;
}

template <std::ranges::range List, class Predicate>
std::vector<std::ranges::range_value_t<List>> Where(const List& list, Predicate predicate) {
    std::vector<std::ranges::range_value_t<List>> kept;
    std::ranges::copy_if(list, std::back_inserter(kept), predicate);
    return kept;
}

}  // namespace Utils
