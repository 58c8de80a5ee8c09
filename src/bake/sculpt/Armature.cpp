/*
 * Builds a tree of nodes from the recipe's flat list. Each placement is read in the model's space,
 * kept in `_authored`, and made relative to its parent for the model. Both lists grow in step, so
 * one index serves both, and a parent must be listed before its children.
 */
#include "bake/sculpt/Armature.h"

#include "engine/core/Math.h"

namespace bake {

Armature::Armature(const Job& job) {
    const std::string output = job.Output();
    model.AddNode(output.substr(output.rfind('/') + 1));
    _authored.push_back(Placement{job.GetRecipe().Vec3("origin", {})}.Matrix());
    for (const Recipe& node : job.GetRecipe().Items("nodes")) {
        node.AllowOnly({"name", "parent", "at", "turn", "scale", "extras"});
        const int parent = Find(node.Text("parent", ""), node);
        _authored.push_back(Placement{node.Vec3("at", {}), engine::FromEuler(node.Vec3("turn", {}))}.Matrix());
        // With no turns, a parent at x = 1 and a child at x = 3 give a local offset of 2.
        const glm::mat4 local = glm::inverse(_authored[parent]) * _authored.back();
        const int index = model.AddNode(node.Text("name"), parent,
                                        {local[3], glm::quat_cast(local), glm::vec3(node.Float("scale", 1.0f))});
        if (node.Has("extras")) model.nodes[index].extras = engine::Json::Parse(node["extras"].Dump());
    }
}

int Armature::Find(const std::string& name, const Recipe& where) const {
    const int node = name.empty() ? 0 : model.FindNode(name);
    if (node < 0) where.Fail("no node is named \"" + name + "\"");
    return node;
}

}  // namespace bake
