/*
 * Works out comeback gifts for a player who keeps failing or cannot afford the next upgrade, and
 * pays them after a delay. ScheduleGifts writes the pending gift and its due time into the
 * profile; RescueGifts, run on the first frame and on each return from pause, pays what is due and
 * clears it. The two CanReceive methods decide on the gift and change nothing. The profile holds
 * all that connects the two steps, including the counters that limit how many gifts are given.
 */
#include "game/events/gifts/Gifts.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/app/time/AppDateTime.h"
#include "game/content/levels/LevelData.h"
#include "game/content/levels/RegionData.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/UpgradablePart.h"
#include "game/content/weapons/WeaponData.h"
#include "game/mission/powerups/PowerupData.h"

REGISTER_TYPE(Gifts);

namespace {

using Player::Powerup::Powerups;

/// Fails since the last win that make a player frustrated.
constexpr int kFrustratingFails = 2;

engine::Ref<Gifts> Instance() {
    return App::GetGifts();
}

bool HasEnergy() {
    return App::User()->Energy() > 0;
}

/// What the best next upgrade of the weapon costs in coins, towards the furthest mission of the top region.
std::optional<int> NextUpgradeCost(const WeaponData& weapon) {
    auto& furthest = *App::User()->Regions().Top()->NormalLevels().Top();
    const auto part = weapon.GetBestPartUpgrade(furthest.WeaponRequirements());
    if (!part) return std::nullopt;
    // A part with no coin price counts as 0, which no balance of zero or more falls below, so it
    // leads to no gift.
    return part->SoftCurrencyCost().value_or(0);
}

}  // namespace

void Gifts::Reflect(engine::Type<Gifts>& type) {
    type.Field("_maxFreePowerupsGifts", &Gifts::_maxFreePowerupsGifts)
        .Field("_maxFreeCurrencyGifts", &Gifts::_maxFreeCurrencyGifts)
        .Field("_freeSoftCurrencyToReceive", &Gifts::_freeSoftCurrencyToReceive)
        .Field("_minutesToReceiveGifts", &Gifts::_minutesToReceiveGifts)
        .Field("_softCurrencyData", &Gifts::_softCurrencyData);
    type.Method("ScheduleGifts", &Gifts::ScheduleGifts).Method("RescueGifts", &Gifts::RescueGifts);
}

int Gifts::CanReceiveFreePowerups() {
    const auto level = App::CurrentLevel();
    if (!level || level->NumberOfRecentFails() < kFrustratingFails || !HasEnergy()) return NoGift;
    const Gifts& gifts = *Instance();
    UserSelf::Profile& user = *App::User();
    // A due upgrade gift goes first: while there is one, no frustration gift is given, so one
    // schedule never adds the two together.
    if (user.NumberOfGiftedPowerUps() >= gifts._maxFreePowerupsGifts || CanReceiveFreeCurrency() >= 0) return NoGift;
    // The result is either the PowerupGift marker or an amount of coins, so callers must test for
    // the marker before reading it as a number.
    return App::UsePowerups() ? PowerupGift : gifts._freeSoftCurrencyToReceive;
}

int Gifts::CanReceiveFreeCurrency() {
    UserSelf::Profile& user = *App::User();
    const auto weapon = user.SelectedWeapon();
    if (!weapon) return NoGift;
    const std::optional<int> cost = NextUpgradeCost(*weapon);
    if (!cost) return NoGift;
    const auto level = App::CurrentLevel();
    if (!level) return NoGift;
    // The weapon must fall short of this level's recommendation, with no upgrade in delivery and
    // too few coins for the next one.
    const bool deserved = !level->HasRecommendedWeaponParams(weapon->UpgradedParams()) && HasEnergy() &&
                          !weapon->HasAnyUpgradeWithDeliveryTime() && user.SoftCurrency() < *cost &&
                          user.NumberOfGiftedSC() < Instance()->_maxFreeCurrencyGifts;
    // The gift is exactly what is missing: a cost of 500 and a balance of 320 give 180.
    return deserved ? *cost - user.SoftCurrency() : NoGift;
}

void Gifts::ScheduleGifts() {
    if (!App::ComebackGiftsEnabled()) return;
    UserSelf::Profile& user = *App::User();
    // Clearing first means that a new schedule replaces an uncollected gift instead of adding to
    // it. The due time starts again as well.
    user.SetPendingSCGift(0);
    user.SetPendingPowerupGift(Powerups::None);
    const int frustration = CanReceiveFreePowerups();
    user.SetPendingFrustrationGift(frustration == PowerupGift || frustration > 0);
    if (frustration == PowerupGift) {
        // The level is not null here, since the marker is returned only when there is a current
        // level.
        user.SetPendingPowerupGift(App::CurrentLevel()->RecommendedPowerup());
    } else if (frustration > 0) {
        user.SetPendingSCGift(user.PendingSCGift() + frustration);
    }
    const int upgrade = CanReceiveFreeCurrency();
    user.SetPengingUpgradeGift(upgrade > 0);
    if (upgrade > 0) user.SetPendingSCGift(user.PendingSCGift() + upgrade);
    user.SetTimeToReceiveGifts(AppDateTime::UtcNow().AddMinutes(_minutesToReceiveGifts));
    App::SaveGame();
}

void Gifts::RescueGifts() {
    UserSelf::Profile& user = *App::User();
    // Strictly later: at the due moment itself nothing is paid yet.
    if (!(AppDateTime::UtcNow() > user.TimeToReceiveGifts())) return;
    if (const int coins = user.PendingSCGift(); coins >= 1) {
        user.AddSoftCurrency(coins);
        _pendingGift = {.Currency = _softCurrencyData, .Amount = coins};
        user.SetPendingSCGift(0);
    }
    if (const Powerups kind = user.PendingPowerupGift(); kind != Powerups::None) {
        const auto powerup = Player::Powerup::PowerupData::GetDataFromEnum(kind);
        if (powerup) powerup->AddAmount(1);
        _pendingGift = {.Powerup = powerup, .Amount = 1};
        user.SetPendingPowerupGift(Powerups::None);
    }
    // The counters rise on payment, not on scheduling, so a gift that was replaced before it was
    // paid does not use up the limit.
    if (user.PengingUpgradeGift()) {
        user.SetNumberOfGiftedSC(user.NumberOfGiftedSC() + 1);
        user.SetPengingUpgradeGift(false);
    }
    // This flag covers both forms of the frustration gift, so one paid in coins counts against the
    // powerup limit too.
    if (user.PendingFrustrationGift()) {
        user.SetNumberOfGiftedPowerUps(user.NumberOfGiftedPowerUps() + 1);
        user.SetPendingFrustrationGift(false);
    }
}

void Gifts::OnFirstFrame() {
    if (App::ComebackGiftsEnabled()) RescueGifts();
}

void Gifts::OnApplicationPause(bool paused) {
    // The due time may have passed while the game was in the background. Paid gifts are cleared,
    // so repeated returns do not pay twice.
    if (!paused && App::ComebackGiftsEnabled()) RescueGifts();
}
