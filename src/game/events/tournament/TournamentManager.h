#pragma once

#include "engine/scene/Component.h"
#include "game/app/save/ISaveable.h"
#include "game/services/notifications/INotificationScheduler.h"

/// Runs the tournament and keeps its energy.
// TODO(#14)
class TournamentManager : public engine::Component, public Framework::ISaveable, public INotificationScheduler {
public:
    int TournamentEnergy() const { return 0; }
    void SetTournamentEnergy(int) {}
    void Load(const Framework::SaveValue&, const Framework::SaveDocument&) override {}
    Framework::SaveValue Save(const Framework::SaveDocument&) override { return Framework::SaveObject(); }
    std::vector<SimpleNotification> Notifications() override { return {}; }
};
