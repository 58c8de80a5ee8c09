#pragma once

#include "engine/scene/Component.h"
#include "game/app/save/ISaveable.h"
#include "game/services/notifications/INotificationScheduler.h"

/// Reminds the player of the cloud save.
// TODO(#13)
class CloudSaveReminderScheduler : public engine::Component,
                                   public Framework::ISaveable,
                                   public INotificationScheduler {
public:
    void Load(const Framework::SaveValue&, const Framework::SaveDocument&) override {}
    Framework::SaveValue Save(const Framework::SaveDocument&) override { return Framework::SaveObject(); }
    std::vector<SimpleNotification> Notifications() override { return {}; }
};
