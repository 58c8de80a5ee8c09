/*
 * Runs the life of a powerup: Execute or TutorialExecute starts a routine on the caller's
 * component, which calls the subclass's Begin, then Step at the end of each frame, then Finish.
 * One flag both bars a second start and keeps the loop going, so Stop merely clears it. The
 * tutorial flag is the only state saved here.
 */
#include "game/mission/powerups/PowerupData.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/mission/powerups/PowerBullet.h"
#include "game/mission/powerups/SlowMotion.h"
#include "game/mission/powerups/TargetHelper.h"

namespace Player::Powerup {

void PowerupData::Reflect(engine::Type<PowerupData>& type) {
    type.Base<ItemData>()
        .Field("_tutorialKey", &PowerupData::_tutorialKey)
        .Field("_descriptionKey", &PowerupData::_descriptionKey);
}

const std::type_info* PowerupData::GetPowerupType(Powerups kind) {
    switch (kind) {
        case Powerups::Precision: return &typeid(PowerBullet);
        case Powerups::Spotter: return &typeid(TargetHelper);
        case Powerups::SlowMo: return &typeid(SlowMotion);
        default: return nullptr;
    }
}

engine::Ref<PowerupData> PowerupData::GetDataFromEnum(Powerups kind) {
    const std::type_info* wanted = GetPowerupType(kind);
    if (!wanted) return nullptr;
    for (const auto& powerup : App::User()->Inventory().OfType<PowerupData>()) {
        const PowerupData& data = *powerup;
        // The item is compared by its dynamic type, so a class derived from the wanted one does
        // not match.
        if (typeid(data) == *wanted) return powerup;
    }
    return nullptr;
}

std::string PowerupData::Description() const {
    return engine::Localization::Get(_descriptionKey);
}

void PowerupData::Execute(engine::Component& parent) {
    if (_executing || Amount() == 0) return;
    // Listeners run before the spending: with 3 left they still read 3, and the change to 2
    // follows.
    Activated();
    AddAmount(-1);
    parent.StartRoutine(ActionUpdate());
}

void PowerupData::TutorialExecute(engine::Component& parent) {
    if (_executing) return;
    Activated();
    parent.StartRoutine(ActionUpdate());
}

// The flag is tested after the step, so Begin is followed by at least one Step, and a Stop between
// frames still allows a last one before Finish.
engine::Routine PowerupData::ActionUpdate() {
    _executing = true;
    Begin();
    do {
        AWAIT(engine::EndOfFrame());
        Step();
    } while (_executing);
    Finish();
}

void PowerupData::OnEnable() {
    ItemData::OnEnable();
    // Both flags start afresh, so a saved tutorial flag has to be loaded after this call to last.
    _tutorialDone = _executing = false;
}

void PowerupData::OnDisable() {
    ItemData::OnDisable();
    _tutorialDone = _executing = false;
}

void PowerupData::SaveTo(Framework::SaveObject& save, const Framework::SaveDocument&) {
    save.Set(SaveTag::TutorialDone, _tutorialDone);
}

void PowerupData::LoadFrom(const Framework::SaveObject& save, const Framework::SaveDocument&) {
    _tutorialDone = save[SaveTag::TutorialDone].ToBool();
}

}  // namespace Player::Powerup
