/*
 * Ties a placed copy to the life of its owner: it is made on the first frame and given up both
 * when the owner returns to its pool and when it is destroyed.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/delivery/pools/GameObjectPool.h"

namespace Framework {

/// Places one copy of a template under itself.
class PrefabSpawner : public engine::Component, public GameObjectPool::IPoolable {
public:
    static void Reflect(engine::Type<PrefabSpawner>& type);

    IPlexaObjectManager& ObjectManager() const;
    void SpawnInstance();
    void DestroyInstance();

    void PoolReset(engine::SceneObject&) override { DestroyInstance(); }
    void SetPool(engine::Ref<GameObjectPool> pool) override;

protected:
    void OnFirstFrame() override;
    void OnDestroy() override { DestroyInstance(); }

private:
    engine::Ref<engine::SceneObject> _prefab;
    // Null while no copy is placed.
    engine::Ref<engine::SceneObject> _instance;
    // Null until `SetPool` is called.
    engine::Ref<GameObjectPool> _pool;
};

}  // namespace Framework
