#pragma once

#include "engine/scene/Component.h"
#include "game/app/save/ISaveable.h"
#include "game/services/notifications/INotificationScheduler.h"

class TournamentItemData;

/// Runs the tournament and keeps its energy.
// TODO(#14)
class TournamentManager : public engine::Component, public Framework::ISaveable, public INotificationScheduler {
public:
    engine::Event<> OnPlayerScoreChanged;
    engine::Event<> OnPlayerHeadChanged;
    engine::Event<> OnPlayerNameChanged;
    /// The time until the next unit of energy.
    engine::Event<engine::TimeSpan> EnergyRechargeTimeChanged;
    /// Old and new amount.
    engine::Event<int, int> OnTournamentEnergyChanged;

    static void Reflect(engine::Type<TournamentManager>& type);

    int HeadIconIndex() const { return _headIconIndex; }
    void SetHeadIconIndex(int index);
    /// The publisher account's nickname, until it is set.
    const std::string& PlayerName() const;
    void SetPlayerName(const std::string& name);

    engine::Ref<TournamentItemData> EnergyItem() const { return _energyItem; }
    int TournamentEnergy() const;
    void SetTournamentEnergy(int energy);
    void Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) override;
    Framework::SaveValue Save(const Framework::SaveDocument& document) override;
    std::vector<SimpleNotification> Notifications() override { return {}; }

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    engine::Ref<TournamentItemData> _energyItem;
    int _headIconIndex = 0;
    mutable std::optional<std::string> _nickName;
};
