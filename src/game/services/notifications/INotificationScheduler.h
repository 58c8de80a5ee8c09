#pragma once

#include "engine/core/DateTime.h"

struct SimpleNotification {
    std::string Message;
    engine::DateTime FireTime;
};

/// A feature that contributes local reminders.
class INotificationScheduler {
public:
    virtual ~INotificationScheduler() = default;
    virtual std::vector<SimpleNotification> Notifications() = 0;
};
