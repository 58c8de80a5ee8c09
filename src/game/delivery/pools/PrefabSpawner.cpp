/*
 * Keeps one copy of a template under its own object, taken from the pool once one is set and from
 * the engine until then. A reused object gets its first frame again, and so spawns afresh.
 */
#include "game/delivery/pools/PrefabSpawner.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(Framework::PrefabSpawner);

namespace Framework {

void PrefabSpawner::Reflect(engine::Type<PrefabSpawner>& type) {
    type.Field("_prefab", &PrefabSpawner::_prefab);
    type.Method("SpawnInstance", &PrefabSpawner::SpawnInstance);
    type.Method("DestroyInstance", &PrefabSpawner::DestroyInstance);
}

IPlexaObjectManager& PrefabSpawner::ObjectManager() const {
    return _pool ? *_pool : PlexaObjectManager::Default();
}

void PrefabSpawner::OnFirstFrame() {
    if (!_instance) SpawnInstance();
}

void PrefabSpawner::SpawnInstance() {
    _instance = ObjectManager().Instantiate(_prefab, Object().Position(), Object().Rotation());
    _instance->SetName(_prefab->Name());
    _instance->SetParent(&Object());
    // Comes after `SetParent`, so that the template's scale ends up relative to this object.
    _instance->SetLocalScale(_prefab->LocalScale());
}

void PrefabSpawner::DestroyInstance() {
    // The field is emptied before the manager runs, so `OnFirstFrame` can spawn again later.
    ObjectManager().Destroy(std::exchange(_instance, nullptr), 0);
}

void PrefabSpawner::SetPool(engine::Ref<GameObjectPool> pool) {
    _pool = pool;
    if (_prefab) _pool->PreparePool(_prefab, 1);
}

}  // namespace Framework
