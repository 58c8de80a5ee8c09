/*
 * Forwards a click on the store button to Analytics::PacksStoreOpened, together with the location
 * text that Reflect registers as a field.
 */
#include "game/services/analytics/StoreAnalytics.h"

#include "engine/scene/Reflect.h"
#include "game/services/analytics/Analytics.h"

REGISTER_TYPE(StoreAnalytics);

void StoreAnalytics::Reflect(engine::Type<StoreAnalytics>& type) {
    type.Field("_location", &StoreAnalytics::_location).Method("ButtonClicked", &StoreAnalytics::ButtonClicked);
}

void StoreAnalytics::ButtonClicked() const {
    Analytics::PacksStoreOpened(_location);
}
