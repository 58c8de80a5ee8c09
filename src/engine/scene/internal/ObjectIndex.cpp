/*
 * Resolves a path by its first name, preferring matches close to the referring object. Add numbers
 * the trees once in hierarchy order, which turns "inside this tree" into a range check. Resolve
 * lets Nearest search ever wider trees for the first name and walks the rest of the path with
 * FindChild.
 */
#include "engine/scene/internal/ObjectIndex.h"

#include <algorithm>

namespace engine {

ObjectIndex::ObjectIndex(std::span<const Ref<SceneObject>> roots) {
    for (const auto& root : roots) Add(*root, 0);
}

ObjectIndex::Match ObjectIndex::Resolve(std::string_view path, SceneObject& from) const {
    const std::string_view first = path.substr(0, path.find('/'));
    if (first == "." || first == "..") return {from.FindChild(path)};
    Match match = Nearest(first, from);
    if (match.object && first.size() < path.size())
        match.object = match.object->FindChild(path.substr(first.size() + 1));
    return match;
}

void ObjectIndex::Add(SceneObject& object, int depth) {
    const size_t number = _trees.size();
    // The entry must exist before the children are added, as the map's size is the next number. A
    // root with two leaf children gets [0, 3), the leaves [1, 2) and [2, 3).
    Range& tree = _trees[&object];
    _byName[object.Name()].push_back({number, depth, &object});
    for (int i = 0; i < object.ChildCount(); ++i) Add(object.Child(i), depth + 1);
    tree = {number, _trees.size()};
}

ObjectIndex::Match ObjectIndex::Nearest(std::string_view name, const SceneObject& from) const {
    const auto named = _byName.find(name);
    if (named == _byName.end()) return {};
    // Widens from the object's own tree to its parent's and at last, with a null scope, to all
    // roots. That last range holds every entry of the name, so the loop ends.
    for (const SceneObject* scope = &from;; scope = scope->Parent()) {
        const Range range = scope ? _trees.at(scope) : Range{0, _trees.size()};
        const std::span inside(std::ranges::lower_bound(named->second, range.first, {}, &Entry::number),
                               std::ranges::lower_bound(named->second, range.end, {}, &Entry::number));
        if (inside.empty()) continue;
        const Entry& nearest = *std::ranges::min_element(inside, {}, &Entry::depth);
        // Two matches at the same smallest depth are ambiguous, and no wider scope is tried.
        if (std::ranges::count(inside, nearest.depth, &Entry::depth) > 1) return {nullptr, true};
        return {nearest.object};
    }
}

}  // namespace engine
