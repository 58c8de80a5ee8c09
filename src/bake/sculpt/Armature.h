#pragma once

#include "bake/frame/Job.h"
#include "bake/model/Model.h"

namespace bake {

/// A model with the recipe's `nodes` below one root that is named after the output.
///
/// Nodes are placed in the model's space as it is before their `scale`s apply, and so are the shapes they carry.
class Armature {
public:
    explicit Armature(const Job& job);

    /// The root for an empty name. Fails at `where` when there is no such node.
    int Find(const std::string& name, const Recipe& where) const;
    const glm::mat4& AuthoredMatrix(int node) const { return _authored.at(node); }

    Model model;

private:
    std::vector<glm::mat4> _authored;
};

}  // namespace bake
