/*
 * Keeps the target list in step with its events and creates the effect pools on first use, sized
 * by the quality setting read at that moment.
 */
#include "game/app/App.h"
#include "game/delivery/Quality.h"
#include "game/level/props/SimpleGameObjectPool.h"
#include "game/mission/LevelController.h"

void LevelController::OnTargetEliminated(Target target) {
    RemoveTarget(target);
    TargetEliminated(target, static_cast<int>(_targets.size()));
    if (_winOnTargetCountZero && _targets.empty()) StartRoutine(DelayedWinEvent());
}

// Unlike an elimination, a removal that empties the list does not start the win routine. The count
// passed on is taken after the removal: three targets become 2.
void LevelController::OnTargetRemoved(Target target) {
    RemoveTarget(target);
    TargetRemoved(target, static_cast<int>(_targets.size()));
}

engine::Ref<SimpleGameObjectPool> LevelController::WallFxPool() {
    if (!_wallFxPool) _wallFxPool = AddPool(App::GetQuality()->MaxWallFx());
    return _wallFxPool;
}

engine::Ref<SimpleGameObjectPool> LevelController::KillHitPool() {
    if (!_killHitPool) _killHitPool = AddPool(App::GetQuality()->MaxKillHits());
    return _killHitPool;
}

engine::Ref<SimpleGameObjectPool> LevelController::AddPool(int capacity) {
    return Object().AddComponent<SimpleGameObjectPool>()->WithMaxObjects(capacity);
}
