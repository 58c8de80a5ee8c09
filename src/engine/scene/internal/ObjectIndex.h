#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

/// Finds the objects that the references of one file name. The trees must not change while it is in use.
class ObjectIndex {
public:
    struct Match {
        SceneObject* object = nullptr;
        bool ambiguous = false;
    };

    ObjectIndex() = default;
    explicit ObjectIndex(std::span<const Ref<SceneObject>> roots);

    Match Resolve(std::string_view path, SceneObject& from) const;

private:
    /// Objects are numbered in hierarchy order, so a tree is a range of numbers.
    struct Range {
        size_t first, end;
    };
    struct Entry {
        size_t number;
        int depth;
        SceneObject* object;
    };

    void Add(SceneObject& object, int depth);
    Match Nearest(std::string_view name, const SceneObject& from) const;

    std::unordered_map<const SceneObject*, Range> _trees;
    std::unordered_map<std::string_view, std::vector<Entry>> _byName;
};

}  // namespace engine
