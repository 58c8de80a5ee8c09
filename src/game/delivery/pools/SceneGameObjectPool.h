#pragma once

#include "game/app/singletons/Singleton.h"
#include "game/delivery/pools/GameObjectPool.h"

namespace Framework {

/// The scene's pool, filled from an authored list.
class SceneGameObjectPool : public mySingleton<SceneGameObjectPool> {
public:
    static void Reflect(engine::Type<SceneGameObjectPool>& type);

    /// Throws when the scene has none.
    static engine::Ref<GameObjectPool> Pool() { return Instance()->GetPool(); }
    engine::Ref<GameObjectPool> GetPool() const { return _pool.get(); }
    void DebugDumpLog() const { GetPool()->DebugDumpLog(); }

protected:
    void OnWake() override;
    void OnLateFrame() override;
    void OnDestroy() override;

private:
    std::vector<PoolPrepareEntry> _initialPool;
    std::unique_ptr<GameObjectPool> _pool;
};

}  // namespace Framework
