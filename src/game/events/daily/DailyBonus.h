#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "game/app/save/ISaveable.h"

/// The daily login bonus.
// TODO(#14)
class DailyBonus : public engine::Component, public Framework::ISaveable {
public:
    bool CanGetPrize() const { return false; }
    engine::DateTime LocalNotificationTime() const { return {}; }
    std::string NotificationMessage() const { return {}; }

    void Load(const Framework::SaveValue&, const Framework::SaveDocument&) override {}
    Framework::SaveValue Save(const Framework::SaveDocument&) override { return Framework::SaveObject(); }
};
