#include "engine/scene/Reflect.h"
#include "game/delivery/Quality.h"
#include "game/level/events/Hitable.h"
#include "game/level/props/SimpleGameObjectPool.h"
#include "game/mission/LevelController.h"
#include "game/people/Person.h"
#include "game/people/PersonTarget.h"

namespace {

void UpdateEverybodysColliders() {
    for (const auto& person : engine::FindComponents<Person::Person>()) person->UpdateColliders();
}

}  // namespace

void LevelController::RegisterTarget(Target target) {
    _targets.push_back(target);
    ++_totalTargets;
}

void LevelController::OnTargetEliminated(Target target) {
    std::erase(_targets, target);
    TargetEliminated(target, static_cast<int>(_targets.size()));
    if (_winOnTargetCountZero && _targets.empty()) StartRoutine(DelayedWinEvent());
}

void LevelController::OnTargetRemoved(Target target) {
    std::erase(_targets, target);
    TargetRemoved(target, static_cast<int>(_targets.size()));
}

bool LevelController::IsLastTarget(Person::Person* person) const {
    return person && person->GetComponent<PersonTarget>() && _targets.empty();
}

void LevelController::RemoveHitable(const Hitable* hitable) {
    std::erase(_hitableList, hitable);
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

void LevelController::SetScalePersonBodyColliders(float scale) {
    _scaleBodyColliders = scale;
    UpdateEverybodysColliders();
}

void LevelController::SetScalePersonHeadColliders(float scale) {
    _scaleHeadColliders = scale;
    UpdateEverybodysColliders();
}
