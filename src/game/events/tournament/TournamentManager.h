#pragma once

#include "engine/scene/Component.h"
#include "game/app/save/ISaveable.h"
#include "game/services/notifications/INotificationScheduler.h"

/// Runs the tournament and keeps its energy.
// TODO(#14)
class TournamentManager : public engine::Component, public Framework::ISaveable, public INotificationScheduler {
public:
    engine::Event<> OnPlayerScoreChanged;
    engine::Event<> OnPlayerHeadChanged;
    engine::Event<> OnPlayerNameChanged;

    int HeadIconIndex() const { return _headIconIndex; }
    void SetHeadIconIndex(int index);
    /// The publisher account's nickname, until it is set.
    const std::string& PlayerName() const;
    void SetPlayerName(const std::string& name);

    int TournamentEnergy() const { return 0; }
    void SetTournamentEnergy(int) {}
    void Load(const Framework::SaveValue&, const Framework::SaveDocument&) override {}
    Framework::SaveValue Save(const Framework::SaveDocument&) override { return Framework::SaveObject(); }
    std::vector<SimpleNotification> Notifications() override { return {}; }

private:
    int _headIconIndex = 0;
    mutable std::optional<std::string> _nickName;
};
