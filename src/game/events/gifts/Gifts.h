#pragma once

#include "engine/scene/Component.h"

/// Schedules the comeback gifts.
// TODO(#14)
class Gifts : public engine::Component {
public:
    void ScheduleGifts() {}
    int MinutesToFreeGifts() const { return 0; }
    int CanReceiveFreePowerups() const { return 0; }
    int CanReceiveFreeCurrency() const { return 0; }
};
