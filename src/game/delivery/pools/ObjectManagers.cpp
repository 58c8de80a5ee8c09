/*
 * Supplies the copying step behind `Instantiate` for the managers that do not pool: a plain engine
 * clone, or a clone then moved under a fixed parent.
 */
#include "game/delivery/pools/ObjectManagers.h"

#include "game/delivery/pools/GameObjectPool.h"

namespace Framework {

engine::Authored& DefaultPlexaObjectManager::MakeCopy(engine::Authored& original, const engine::Placement& placement) {
    return engine::Clone(original, placement);
}

engine::Authored& AutoParentObjectManager::MakeCopy(engine::Authored& original, const engine::Placement& placement) {
    engine::Authored& copy = engine::Clone(original, placement);
    // `copy` may be a component, so the scene object it sits on is the one moved.
    if (const auto object = GameObjectPool::GetGameObject(&copy)) object->SetParent(_parent);
    return copy;
}

IPlexaObjectManager& PlexaObjectManager::Default() {
    static DefaultPlexaObjectManager manager;
    return manager;
}

}  // namespace Framework
