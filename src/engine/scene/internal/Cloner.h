#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace engine {

/// Copies one tree or one asset, pointing the references inside it at their counterparts.
class Cloner {
public:
    /// The copy is a template: it is outside the scene until it is entered.
    SceneObject& CloneTree(const SceneObject& original);
    Asset& CloneAsset(const Asset& original);
    Authored* Counterpart(const Authored* original) const;

private:
    SceneObject& CloneStructure(const SceneObject& original, SceneObject* parent);
    void CopyFields();

    std::unordered_map<const Authored*, Authored*> _counterparts;
    std::vector<std::pair<const Authored*, Authored*>> _withFields;
};

}  // namespace engine
