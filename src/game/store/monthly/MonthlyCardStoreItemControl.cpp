/*
 * Ties a store cell to its monthly card by listening for the card's purchase from waking until
 * destruction. The handler does nothing, so a purchase changes nothing in the cell.
 */
#include "game/store/monthly/MonthlyCardStoreItemControl.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/Button.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/store/monthly/MonthlyItemData.h"

REGISTER_TYPE(MonthlyCardStoreItemControl);

void MonthlyCardStoreItemControl::Reflect(engine::Type<MonthlyCardStoreItemControl>& type) {
    using Self = MonthlyCardStoreItemControl;
    type.Field("_labelInitialPrize", &Self::_labelInitialPrize)
        .Field("_labelDailyPrize", &Self::_labelDailyPrize)
        .Field("_labelDaysLeft", &Self::_labelDaysLeft)
        .Field("_labelPrice", &Self::_labelPrice);
    type.Field("_button", &Self::_button).Field("_labelGetIt", &Self::_labelGetIt).Field("_card", &Self::_card);
}

void MonthlyCardStoreItemControl::OnWake() {
    if (_card) _card->OnPurchased.Add(this, &MonthlyCardStoreItemControl::OnPurchased);
}

// Must name the same object and method as the Add in OnWake, so that the card's event keeps no
// entry for a destroyed cell.
void MonthlyCardStoreItemControl::OnDestroy() {
    if (_card) _card->OnPurchased.Remove(this, &MonthlyCardStoreItemControl::OnPurchased);
}
