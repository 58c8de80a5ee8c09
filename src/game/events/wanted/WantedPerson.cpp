#include "game/events/wanted/WantedPerson.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/events/wanted/WantedControl.h"
#include "game/events/wanted/WantedTargetData.h"
#include "game/mission/LevelController.h"

namespace Wanted {

REGISTER_TYPE(WantedPerson);

void WantedPerson::Reflect(engine::Type<WantedPerson>& type) {
    type.Base<::Person::Person>()
        .Field("_wantedDataId", &WantedPerson::_wantedDataId)
        .Field("_wantedDataRef", &WantedPerson::_wantedDataRef);
}

engine::Ref<WantedTargetData> WantedPerson::WantedData() {
    if (!_wantedDataRef) _wantedDataRef = App::GetWantedControl()->FindTargetByID(_wantedDataId);
    return _wantedDataRef;
}

void WantedPerson::OnWake() {
    const auto target = WantedData();
    if (!target) engine::Log::Error("No wanted target has the id {}: {} is left out", _wantedDataId, Object().Name());
    if (!App::MostWantedEnabled() || !target || target->Eliminated()) return Vanish();
    // The engine's own dice, not the mission's seeded one, so that a replayed mission may differ here.
    const float draw = engine::Random::Value();
    engine::Log::Info("Wanted: {} chance: {}/{}", target->Name(), draw, target->ShowChance());
    if (draw > target->ShowChance()) return Vanish();
    ::Person::Person::OnWake();
}

void WantedPerson::Vanish() {
    // Its steps would run until the end of the frame without the body that waking finds.
    SetEnabled(false);
    engine::Destroy(&Object());
}

WantedPerson::Item WantedPerson::GetPrefab() {
    return WantedData()->CharacterPrefab();
}

void WantedPerson::Kill(KillType type) {
    if (!IsAlive()) return;
    const auto target = WantedData();
    target->Eliminate();
    if (const auto mission = LevelController::Instance()) mission->WantedEliminated(target->Name());
    ::Person::Person::Kill(type);
}

}  // namespace Wanted
