/*
 * Runs one pool through the life of its scene object: built and stocked on wake, processed in each
 * late frame, disposed of at the end.
 */
#include "game/delivery/pools/SceneGameObjectPool.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(Framework::SceneGameObjectPool);

namespace Framework {

void SceneGameObjectPool::Reflect(engine::Type<SceneGameObjectPool>& type) {
    type.Field("_initialPool", &SceneGameObjectPool::_initialPool);
    type.Method("DebugDumpLog", &SceneGameObjectPool::DebugDumpLog);
}

void SceneGameObjectPool::OnWake() {
    // This object becomes the default parent, and the collider queues stay off.
    _pool = std::make_unique<GameObjectPool>(&Object(), false);
    _pool->PreparePool(_initialPool);
}

void SceneGameObjectPool::OnLateFrame() {
    _pool->Process();
}

void SceneGameObjectPool::OnDestroy() {
    mySingleton::OnDestroy();
    _pool->Dispose();
}

}  // namespace Framework
