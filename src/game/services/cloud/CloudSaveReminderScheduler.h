#pragma once

#include "engine/scene/Component.h"
#include "game/app/save/ISaveable.h"
#include "game/services/notifications/INotificationScheduler.h"

/// Notes when the first special mission was first won, and offers one reminder of the cloud save five days later.
class CloudSaveReminderScheduler : public engine::Component,
                                   public Framework::ISaveable,
                                   public INotificationScheduler {
public:
    NESTED_ENUM(SaveTag, FirstSpecOpsCompletedTime);

    std::vector<SimpleNotification> Notifications() override;
    void Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) override;
    Framework::SaveValue Save(const Framework::SaveDocument& document) override;

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    bool IsTimeSet() const { return _firstSpecOpsCompletedTime >= engine::DateTime::MinValue().AddSeconds(1); }
    void CheckFirstSpecOps();

    /// Local time.
    engine::DateTime _firstSpecOpsCompletedTime;
};
