/*
 * Ties one weapon's availability to the completion of one level, and discounts that weapon when
 * the level is about to be won while still uncompleted. The level's WillWin signal decides the
 * offer flag; OnPopupShow lowers it and reads the completion state again.
 */
#include "game/offers/RPG7AvailabilityChecker.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/content/levels/LevelData.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/WeaponData.h"

REGISTER_TYPE(RPG7AvailabilityChecker);

void RPG7AvailabilityChecker::Reflect(engine::Type<RPG7AvailabilityChecker>& type) {
    type.Field("_the500Level", &RPG7AvailabilityChecker::_the500Level)
        .Field("_rpg7Weapon", &RPG7AvailabilityChecker::_rpg7Weapon)
        .Field("_levelWonDiscount", &RPG7AvailabilityChecker::_levelWonDiscount);
}

void RPG7AvailabilityChecker::OnFirstFrame() {
    if (!_the500Level || !_rpg7Weapon) return;
    _the500Level->WillWin.Add(this, &RPG7AvailabilityChecker::OnLevelWillWin);
    UpdateAvailability();
}

void RPG7AvailabilityChecker::OnDestroy() {
    if (_the500Level) _the500Level->WillWin.Remove(this, &RPG7AvailabilityChecker::OnLevelWillWin);
}

// Needs both references set, which OnFirstFrame tests before it calls this.
void RPG7AvailabilityChecker::UpdateAvailability() {
    _rpg7Weapon->SetForceAvailable(_the500Level->IsCompleted());
}

void RPG7AvailabilityChecker::OnLevelWillWin() {
    if (!App::Instance() || !App::User()) return;
    // A level that already counts as completed is being replayed, so this win brings neither an
    // offer nor a new discount.
    if (_the500Level->IsCompleted()) {
        _shouldShowOffer = false;
        return;
    }
    _shouldShowOffer = App::User()->Regions().SelectedLevel() == _the500Level;
    if (_shouldShowOffer) _rpg7Weapon->SetDiscount(_levelWonDiscount);
}

void RPG7AvailabilityChecker::OnPopupShow() {
    _shouldShowOffer = false;
    UpdateAvailability();
}
