#pragma once

#include "engine/scene/Component.h"

/// Schedules the local reminders.
// TODO(#13)
class Notifications : public engine::Component {
public:
    void RescheduleNotifications() {}
    void CancelNotifications() {}
};
