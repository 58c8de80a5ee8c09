#pragma once

#include "engine/scene/Component.h"

class CurrencyItemData;
namespace Player::Powerup {
class PowerupData;
}

/// Plans the comeback gifts for a player who keeps failing a mission, or who is short of coins for the next upgrade,
/// and hands them over once the player returns after a while. What waits is kept in the profile.
class Gifts : public engine::Component {
public:
    /// The last gift handed over.
    struct Gift {
        engine::Ref<Player::Powerup::PowerupData> Powerup;
        engine::Ref<CurrencyItemData> Currency;
        int Amount = 0;
    };
    /// What `CanReceiveFreePowerups` answers besides an amount of coins.
    static constexpr int NoGift = -1;
    static constexpr int PowerupGift = -2;

    static void Reflect(engine::Type<Gifts>& type);

    /// `NoGift`, `PowerupGift`, or the coins given in place of a powerup.
    static int CanReceiveFreePowerups();
    /// `NoGift`, or the coins still missing for the selected weapon's best next upgrade.
    static int CanReceiveFreeCurrency();

    int MaxFreePowerupsGifts() const { return _maxFreePowerupsGifts; }
    int MaxFreeCurrencyGifts() const { return _maxFreeCurrencyGifts; }
    int MinutesToFreeGifts() const { return _minutesToReceiveGifts; }
    int FreeSoftCurrencyToReceive() const { return _freeSoftCurrencyToReceive; }
    const Gift& PendingGift() const { return _pendingGift; }
    void SetPendingGift(Gift gift) { _pendingGift = gift; }

    /// Replaces what an earlier plan left waiting, and saves.
    void ScheduleGifts();
    /// Hands over what is waiting once its time has come.
    void RescueGifts();

protected:
    void OnFirstFrame() override;
    void OnApplicationPause(bool paused) override;

private:
    int _maxFreePowerupsGifts = 0;
    int _maxFreeCurrencyGifts = 0;
    int _freeSoftCurrencyToReceive = 0;
    int _minutesToReceiveGifts = 0;
    engine::Ref<CurrencyItemData> _softCurrencyData;
    Gift _pendingGift;
};
