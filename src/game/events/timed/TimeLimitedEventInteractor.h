#pragma once

#include "engine/scene/Component.h"
#include "game/app/save/ISaveable.h"
#include "game/services/notifications/INotificationScheduler.h"

/// Runs the time-limited events.
// TODO(#14)
class TimeLimitedEventInteractor : public engine::Component,
                                   public Framework::ISaveable,
                                   public INotificationScheduler {
public:
    void Migrate(const Framework::SaveValue&, const Framework::SaveDocument&) {}
    void Load(const Framework::SaveValue&, const Framework::SaveDocument&) override {}
    Framework::SaveValue Save(const Framework::SaveDocument&) override { return Framework::SaveObject(); }
    std::vector<SimpleNotification> Notifications() override { return {}; }
};
