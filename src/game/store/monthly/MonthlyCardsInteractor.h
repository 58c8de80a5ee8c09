/*
 * Declares the component that offers two monthly cards to the save system and the notification
 * scheduler through one object.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/app/save/ISaveable.h"
#include "game/services/notifications/INotificationScheduler.h"

class MonthlyItemData;

/// Keeps a coin card and a diamond card together. The application neither saves nor asks it.
class MonthlyCardsInteractor : public engine::Component, public Framework::ISaveable, public INotificationScheduler {
public:
    // Load and Save share these names as keys, so renaming one would leave values in existing
    // saves unread.
    NESTED_ENUM(SaveTag, Soft, Hard, OfferCount, DefaultMonth);

    static void Reflect(engine::Type<MonthlyCardsInteractor>& type);

    static bool IsEnabled();
    void OfferShowed() { ++_offerCount; }
    std::vector<SimpleNotification> Notifications() override;

    void Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) override;
    Framework::SaveValue Save(const Framework::SaveDocument& document) override;

private:
    // Both cards must be set, since reminders and saving use them without a check.
    engine::Ref<MonthlyItemData> _soft;
    engine::Ref<MonthlyItemData> _hard;

    // Raised by OfferShowed and kept across sessions through Save and Load.
    int _offerCount = 0;
};
