/*
 * Treats two monthly cards as one unit for reminders and saving. Notifications merges the
 * reminders of both, while Load and Save pass each card its own entry and keep the offer count
 * beside them.
 */
#include "game/store/monthly/MonthlyCardsInteractor.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/store/monthly/MonthlyItemData.h"

REGISTER_TYPE(MonthlyCardsInteractor);

void MonthlyCardsInteractor::Reflect(engine::Type<MonthlyCardsInteractor>& type) {
    type.Field("_soft", &MonthlyCardsInteractor::_soft).Field("_hard", &MonthlyCardsInteractor::_hard);
}

bool MonthlyCardsInteractor::IsEnabled() {
    return App::MonthlyCardsEnabled();
}

std::vector<SimpleNotification> MonthlyCardsInteractor::Notifications() {
    std::vector<SimpleNotification> reminders = _hard->Notifications();
    // A reminder counts as a repeat only if both message and time match. If the hard card has A at
    // 10 and the soft one A at 10 and A at 20, the result is A at 10 and A at 20.
    for (const SimpleNotification& reminder : _soft->Notifications()) {
        const auto isSame = [&](const SimpleNotification& other) {
            return other.Message == reminder.Message && other.FireTime == reminder.FireTime;
        };
        if (std::ranges::none_of(reminders, isSame)) reminders.push_back(reminder);
    }
    return reminders;
}

// A card without an entry in the save is left untouched, and a missing count keeps its present
// value.
void MonthlyCardsInteractor::Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) {
    if (save.Has(SaveTag::Soft)) _soft->Load(save[SaveTag::Soft], document);
    if (save.Has(SaveTag::Hard)) _hard->Load(save[SaveTag::Hard], document);
    _offerCount = save.Entries().Get(SaveTag::OfferCount, _offerCount).ToInt();
}

Framework::SaveValue MonthlyCardsInteractor::Save(const Framework::SaveDocument& document) {
    Framework::SaveObject save;
    save.Set(SaveTag::Soft, _soft->Save(document));
    save.Set(SaveTag::Hard, _hard->Save(document));
    save.Set(SaveTag::OfferCount, _offerCount);
    return save;
}
