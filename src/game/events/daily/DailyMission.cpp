/*
 * Runs the daily mission: when it can be played, which discount a win earns and which weapon is
 * offered. ScheduleNext closes the mission until the next UTC midnight, and CanPlayDailyMission
 * compares the clock with that date. A win is graded by the seconds left, through FakeResult for
 * early players and RealResult for the others, and both finish in Graded. For the weapon,
 * GenerateDailyMissionWeapon makes the choice and ApplyDailyWeapon then upgrades it and records
 * it, so that the next choice differs.
 */
#include "game/events/daily/DailyMission.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/app/config/RemoteConfig.h"
#include "game/app/save/SaveUtils.h"
#include "game/app/save/SaveValue.h"
#include "game/app/time/AppDateTime.h"
#include "game/app/utils/TimeUtils.h"
#include "game/content/levels/RegionData.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/UpgradablePart.h"
#include "game/content/weapons/WeaponData.h"
#include "game/delivery/RandomGenerator.h"
#include "game/events/daily/DailyMissionData.h"

REGISTER_TYPE(DailyMission);

namespace {

// Tier bounds are whole multiples of this many seconds, rounded down.
constexpr int kTierStep = 10;
// Upper limit in seconds for the top bound in FakeResult, however much time is left.
constexpr int kLongestFakeTier = 60;
constexpr int kFakeResultWins = 3;
constexpr float kPerCent = 100;

}  // namespace

void DailyMission::DailyMissionConfig::Reflect(engine::Type<DailyMissionConfig>& type) {
    type.Field("LevelToUnlock", &DailyMissionConfig::LevelToUnlock)
        .Field("MinTier", &DailyMissionConfig::MinTier)
        .Field("DiscountsPerTier", &DailyMissionConfig::DiscountsPerTier);
}

const DailyMission::DailyMissionConfig DailyMission::DailyMissionConfig::Default{};

const DailyMission::DailyMissionConfig& DailyMission::Config() {
    return RemoteConfig::GetOrDefault<DailyMissionConfig>("DailyMission");
}

bool DailyMission::DailyMissionsEnabled() const {
    const engine::Ref<LevelData> top = App::User()->Regions()[0]->NormalLevels().Top();
    // Strictly greater: with LevelToUnlock at 5, the top level must be numbered 6 or more. A user
    // with a first region must be loaded.
    return top && top->Number() > Config().LevelToUnlock;
}

bool DailyMission::CanPlayDailyMission() const {
    return AppDateTime::UtcNow() > _currentDailyMissionDate;
}

std::string DailyMission::FormatedTimeLeft() const {
    return Utils::FormatTimeSpanShorter(_currentDailyMissionDate - AppDateTime::UtcNow());
}

engine::DateTime DailyMission::CurrentDateTimeDay() {
    const engine::DateTime today = AppDateTime::UtcNow().Date();
    return engine::DateTime::FromTicks(today.Ticks(), engine::DateTimeKind::Utc);
}

void DailyMission::ScheduleNext() {
    ++_currentDaily;
    // Counts from midnight, not from the moment of play: a mission finished on the 5th at 23:00
    // opens again just after 00:00 on the 6th, UTC.
    _currentDailyMissionDate = CurrentDateTimeDay() + engine::TimeSpan::FromDays(1);
    App::SaveGame();
}

DailyMission::DailyMissionResult DailyMission::GetDailyMissionResult(engine::Ref<WeaponData>, float totalTime,
                                                                     float timeSpent) {
    auto& regions = App::User()->Regions();
    const auto& dailies = regions[0]->DailyLevels();
    // Early means that the first region is still the top one and its first daily level has fewer
    // than three wins.
    const bool early =
        regions.Top() == regions[0] && dailies.Count() > 0 && dailies[0]->NumberOfWins() < kFakeResultWins;
    if (early) return FakeResult(totalTime, timeSpent);
    const auto daily = App::CurrentLevel().As<DailyMissionData>();
    // The level may not be a daily one, or may hold no mission info; a default range then stands
    // in for the tiers.
    const DailyMissionData::DailyMissionInfo* won = daily ? daily->LastMissionInfo() : nullptr;
    const Utils::Range tiers = won ? won->RelativeTimeTiers() : Utils::Range{};
    return RealResult(totalTime, timeSpent, tiers.Min, tiers.Max);
}

DailyMission::DailyMissionResult DailyMission::Graded(DailyMissionResult result, int secondsLeft) {
    result.Timeleft = static_cast<float>(secondsLeft);
    result.Discounts = Config().DiscountsPerTier;
    // Tier 0 is the best. With bounds of 20 and 40 seconds, 40 left gives tier 0, 21 gives tier 1
    // and 20 gives tier 2: the upper bound is inclusive, the lower one is not.
    result.Tier = secondsLeft >= result.MaxTier ? 0 : secondsLeft > result.MinTier ? 1 : 2;
    // A discount list too short for the tier gives no discount. The entries are percentages, so 15
    // becomes 0.15.
    result.Discount = result.Discounts.size() > static_cast<size_t>(result.Tier)
                          ? static_cast<float>(result.Discounts[result.Tier]) / kPerCent
                          : 0;
    return result;
}

DailyMission::DailyMissionResult DailyMission::FakeResult(float totalTime, float timeSpent) {
    // A win after the time ran out earns the least, not the most.
    const int left = std::max(engine::TruncateToInt(totalTime - timeSpent), 0);
    const int bound = left / kTierStep * kTierStep;
    DailyMissionResult result;
    // The bound comes from the time left itself, so ten seconds or more always reach tier 0: 46
    // left gives bounds of 40 and 20, and 85 gives 60 and 30. Below ten, the bounds are 10 and 5,
    // so 7 left is tier 1 and 5 is tier 2.
    result.MaxTier = bound == 0 ? kTierStep : std::min(bound, kLongestFakeTier);
    result.MinTier = result.MaxTier / 2;
    return Graded(result, left);
}

DailyMission::DailyMissionResult DailyMission::RealResult(float totalTime, float timeSpent, float minShare,
                                                          float maxShare) {
    DailyMissionResult result;
    // The shares are fractions of the total time. With 90 seconds and shares of 0.25 and 0.5, the
    // products 22.5 and 45 round down to bounds of 20 and 40, and a win with 30 seconds left is
    // tier 1.
    result.MinTier = engine::TruncateToInt(minShare * totalTime / kTierStep) * kTierStep;
    result.MaxTier = engine::TruncateToInt(maxShare * totalTime / kTierStep) * kTierStep;
    return Graded(result, engine::TruncateToInt(totalTime - timeSpent));
}

namespace {

constexpr int kLentLevels = 5;

engine::Ref<DailyMissionData> DailyLevel() {
    // The level being played takes precedence; outside one, the selected level of the selected
    // region is used if it is a daily level.
    if (const auto current = App::CurrentLevel().As<DailyMissionData>()) return current;
    const auto selected = App::User()->Regions().Selected();
    return selected ? selected->SelectedLevel().As<DailyMissionData>() : nullptr;
}

// True when the player holds less than half of every price the weapon has. At a price of 1000, a
// balance of 499 passes and 500 does not. A price that is not set does not stand in the way.
bool BeyondHalfPrice(const WeaponData& weapon) {
    const auto& user = *App::User();
    const auto soft = weapon.SoftCurrencyCost(), hard = weapon.HardCurrencyCost();
    return (!soft || static_cast<float>(*soft) / 2 > static_cast<float>(user.SoftCurrency())) &&
           (!hard || static_cast<float>(*hard) / 2 > static_cast<float>(user.HardCurrency()));
}

// Hard prices are compared first, then soft ones, and damage decides when the two weapons share no
// currency. These mixed keys need not order three weapons consistently, so this suits a linear
// scan and not std::sort.
bool Cheaper(const WeaponData& weapon, const WeaponData& than) {
    if (weapon.HardCurrencyCost() && than.HardCurrencyCost())
        return *weapon.HardCurrencyCost() < *than.HardCurrencyCost();
    if (weapon.SoftCurrencyCost() && than.SoftCurrencyCost())
        return *weapon.SoftCurrencyCost() < *than.SoftCurrencyCost();
    return weapon.BaseParams().Damage() < than.BaseParams().Damage();
}

}  // namespace

engine::Ref<WeaponData> DailyMission::GenerateDailyMissionWeapon() {
    const auto level = DailyLevel();
    if (!level) return nullptr;
    std::vector<engine::Ref<WeaponData>> usable = level->UsableWeaponList();
    // Leaves out the weapon recorded last, so the same one is not offered twice running. If it was
    // the only usable one, the list is now empty.
    std::erase(usable, _offeredWeapon);
    _currentDailyWeapon = nullptr;
    std::vector<engine::Ref<WeaponData>> candidates;
    for (const auto& weapon : usable) {
        if (weapon->Amount() <= 0 && BeyondHalfPrice(*weapon)) candidates.push_back(weapon);
    }
    for (const auto& candidate : candidates) {
        // Only a strictly cheaper weapon replaces the best so far, so the earlier one in the list
        // wins a tie.
        if (!_currentDailyWeapon || Cheaper(*candidate, *_currentDailyWeapon)) _currentDailyWeapon = candidate;
    }
    // An empty list also leaves here, with a null weapon, before the random pick below would need
    // an index into it.
    if (_currentDailyWeapon || usable.empty()) {
        _willOfferWeapon = true;
        return _currentDailyWeapon;
    }
    // Reached when no unowned weapon is far enough out of reach. Seeding from the level ties the
    // pick to that seed and the list, not to the moment of the call.
    Framework::RandomGenerator random(level->RepetitionSeed());
    _currentDailyWeapon = usable.at(random.Range(0, static_cast<int>(usable.size())));
    _willOfferWeapon = false;
    return _currentDailyWeapon;
}

void DailyMission::ApplyDailyWeapon() {
    if (!_currentDailyWeapon) return;
    for (const auto& part : _currentDailyWeapon->PartsUpgrades()) part->BuyApply(kLentLevels);
    // Recorded only once the weapon is applied, so generating again before that may return the
    // same choice.
    _offeredWeapon = _currentDailyWeapon;
}

void DailyMission::LogWeaponList(const std::vector<engine::Ref<WeaponData>>& list) {
    std::string line = "weapons: ";
    for (const auto& weapon : list) line += weapon->Title() + " ";
    engine::Log::Info("{}", line);
}

Framework::SaveValue DailyMission::Save(const Framework::SaveDocument&) {
    Framework::SaveObject save;
    save.Set(SaveTag::CurrentDay, _currentDaily);
    if (_currentDailyMissionDate != engine::DateTime()) {
        save.Set(SaveTag::CurrentDailyMissionDate, Framework::SaveUtils::SaveDateTime(_currentDailyMissionDate));
    }
    // Saved by its identifier, and left out while no weapon has been recorded.
    if (_offeredWeapon) save.Set(SaveTag::LastOfferedWeapon, _offeredWeapon->UniqueId());
    return save;
}

void DailyMission::Load(const Framework::SaveValue& save, const Framework::SaveDocument&) {
    if (!save.IsObject()) return;
    const Framework::SaveObject& entries = save.Entries();
    if (entries.Has(SaveTag::CurrentDay)) _currentDaily = save[SaveTag::CurrentDay].ToInt();
    if (entries.Has(SaveTag::CurrentDailyMissionDate)) {
        _currentDailyMissionDate = Framework::SaveUtils::LoadDateTime(save[SaveTag::CurrentDailyMissionDate]);
    }
    if (entries.Has(SaveTag::LastOfferedWeapon)) {
        // The identifier is resolved through the user, who must therefore be available before this
        // loads.
        _offeredWeapon = App::User()->GetWeaponData(save[SaveTag::LastOfferedWeapon].ToText());
    }
}
