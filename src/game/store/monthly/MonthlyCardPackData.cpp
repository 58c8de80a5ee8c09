/*
 * Refuses the purchase for any quantity while the profile's default monthly card is still valid;
 * otherwise the base pack's own conditions decide.
 */
#include "game/store/monthly/MonthlyCardPackData.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/store/monthly/MonthlyItemData.h"

REGISTER_TYPE(MonthlyCardPackData);

bool MonthlyCardPackData::CanBuyApply(int quantity) const {
    return !App::User()->DefaultMonthly()->IsPurchaseStillValid() && StoreItemPackData::CanBuyApply(quantity);
}
