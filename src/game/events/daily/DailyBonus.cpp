/*
 * Runs the daily login bonus, from noticing a new day to paying the prize and saving progress. The
 * first frame or a resume marks a check as pending, and OnFrame runs CheckDailyEntrance once the
 * clock is validated and CanShow agrees. That check makes a prize available and raises
 * WillGivePrize; CollectBonus later pays it and moves on through ScheduleNext. The day index runs
 * from 0 up to and including the length of the week's sequence, and that last index stands for the
 * week-end prize.
 */
#include "game/events/daily/DailyBonus.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/app/TestController.h"
#include "game/app/config/RemoteConfig.h"
#include "game/app/save/SaveUtils.h"
#include "game/app/save/SaveValue.h"
#include "game/app/time/AppDateTime.h"
#include "game/content/levels/RegionData.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/WeaponData.h"
#include "game/services/analytics/Analytics.h"

REGISTER_TYPE(DailyBonus);

void DailyBonus::Bonus::Reflect(engine::Type<Bonus>& type) {
    type.Field("_prizeType", &Bonus::_prizeType).Field("_value", &Bonus::_value);
}

void DailyBonus::BonusSequence::Reflect(engine::Type<BonusSequence>& type) {
    type.Field("_bonusSequence", &BonusSequence::_bonusSequence);
}

void DailyBonus::DailyBonusConfig::Reflect(engine::Type<DailyBonusConfig>& type) {
    type.Field("Enabled", &DailyBonusConfig::Enabled)
        .Field("LevelNumberToStart", &DailyBonusConfig::LevelNumberToStart);
}

void DailyBonus::Reflect(engine::Type<DailyBonus>& type) {
    type.Field("_bonuses", &DailyBonus::_bonuses)
        .Field("_weaponSequence", &DailyBonus::_weaponSequence)
        .Field("_lastBonus", &DailyBonus::_lastBonus);
}

int DailyBonus::Bonus::PrizeValue() const {
    switch (_prizeType) {
        case PrizeType::Soft: return static_cast<int>(static_cast<float>(_value) * TestController::SoftMul());
        case PrizeType::Hard: return static_cast<int>(static_cast<float>(_value) * TestController::HardMul());
        default: return _value;
    }
}

DailyBonus::Prize::Prize(engine::Ref<WeaponData> weapon) : Bonus{PrizeType::Weapon, 0}, WeaponPrize(weapon) {}

const DailyBonus::DailyBonusConfig DailyBonus::DailyBonusConfig::Default{};

const DailyBonus::DailyBonusConfig& DailyBonus::Config() {
    return RemoteConfig::GetOrDefault<DailyBonusConfig>("DailyBonus");
}

void DailyBonus::SetCurrentWeek(int week) {
    // The inner max keeps the upper bound at 0 when there are no weeks, because std::clamp needs
    // bounds in order.
    _currentWeek = std::clamp(week, 0, std::max(0, static_cast<int>(_bonuses.size()) - 1));
}

const std::vector<DailyBonus::Bonus>& DailyBonus::CurrentBonusSequence() const {
    // Static because the method returns a reference, which must outlive the call. With no weeks
    // set up, week 0 fails the range test and this empty row is used, so day 0 is already the
    // week-end prize.
    static const std::vector<Bonus> none;
    if (_currentWeek < 0 || _currentWeek >= static_cast<int>(_bonuses.size())) return none;
    return _bonuses[static_cast<std::size_t>(_currentWeek)].Sequence();
}

engine::Ref<WeaponData> DailyBonus::CurrentWeaponPrize() const {
    for (const auto& weapon : _weaponSequence) {
        // Ownership alone moves the list forward: once CollectBonus sets the amount to 1, the next
        // call skips that weapon.
        if (weapon && weapon->Amount() == 0) return weapon;
    }
    return {};
}

bool DailyBonus::CanShow() const {
    const auto user = App::User();
    if (!user) {
        engine::Log::Warning("App.User is null");
        return false;
    }
    if (user->Regions().Count() == 0 || !user->Regions()[0]) {
        engine::Log::Warning("App.User.Regions[0] is null");
        return false;
    }
    // Progress is measured on the normal levels of the first region alone. The bound is inclusive,
    // so with LevelNumberToStart at 3 a top level numbered 3 is enough.
    const engine::Ref<LevelData> top = user->Regions()[0]->NormalLevels().Top();
    return Config().Enabled && top && top->Number() >= Config().LevelNumberToStart;
}

engine::DateTime DailyBonus::CurrentDateTimeDay() {
    return engine::DateTime::FromTicks(AppDateTime::UtcNow().Date().Ticks(), engine::DateTimeKind::Utc);
}

std::string DailyBonus::NotificationMessage() const {
    const engine::Ref<WeaponData> weapon = CurrentWeaponPrize();
    // A day equal to the row's length means the week-end prize is next. When every listed weapon
    // is owned there is none to name, and the general text is used.
    if (_currentDay == static_cast<int>(CurrentBonusSequence().size()) && weapon) {
        return engine::Localization::Format("DailyBonusNotificationWeapon",
                                            weapon->Title() + " " + weapon->WeaponCategoryText());
    }
    return engine::Localization::Get("DailyBonusNotification");
}

engine::DateTime DailyBonus::LocalNotificationTime() const {
    // A full 24 hours from the engine's clock, not the midnight held in _nextPrizeDate.
    return engine::DateTime::UtcNow().AddDays(1);
}

void DailyBonus::OnApplicationPause(bool paused) {
    // Midnight may have passed while the application was in the background, so each resume asks
    // for a new check.
    if (!paused) _checkPending = true;
}

void DailyBonus::OnFrame() {
    if (_checkPending && AppDateTime::Validated() && CanShow()) CheckDailyEntrance();
}

bool DailyBonus::IsCheckDue() const {
    if (!_checkPending || !CanShow()) return false;
    if (AppDateTime::Validated()) return true;
    const engine::Ref<RemoteConfig> config = App::GetRemoteConfig();
    return config && !config->HasRefreshed();
}

void DailyBonus::CheckDailyEntrance() {
    // Returns with _checkPending still set, so that a later frame can try again.
    if (AppDateTime::Invalid()) return;
    const engine::DateTime now = AppDateTime::UtcNow();
    // After a prize taken on the 5th, the next date is the 6th at 00:00. A check on the 6th at
    // 10:00 skips this block and keeps the day; one on the 7th at 10:00 starts again from day 0.
    // The week is kept. A default date, as on a first run, also lands here.
    if (now > _nextPrizeDate.AddDays(1)) {
        _nextPrizeDate = CurrentDateTimeDay();
        _currentDay = 0;
        _canGetPrize = false;
    }
    // Must follow the restart above, which moves the date back to today's midnight: a returning
    // player then gets the day 0 prize in the same check.
    if (now > _nextPrizeDate) {
        _canGetPrize = true;
        App::SaveGame();
        WillGivePrize();
    }
    _checkPending = false;
}

void DailyBonus::Reset() {
    // Today's midnight has already passed, so the next check offers day 0 at once. Neither the
    // week nor the pending flag is touched.
    _nextPrizeDate = CurrentDateTimeDay();
    _currentDay = 0;
    _canGetPrize = false;
}

std::optional<DailyBonus::Prize> DailyBonus::CollectBonus() {
    if (!_canGetPrize) return std::nullopt;
    const std::vector<Bonus>& sequence = CurrentBonusSequence();
    std::optional<Prize> prize;
    // Past the currency row comes the week-end prize: the next weapon not owned, or _lastBonus
    // when none is left.
    if (_currentDay >= static_cast<int>(sequence.size())) {
        if (const engine::Ref<WeaponData> weapon = CurrentWeaponPrize()) {
            weapon->SetAmount(1);
            Analytics::LogDailyBonus(weapon.Get(), 1, _currentDay, _currentWeek);
            prize.emplace(weapon);
        } else {
            prize = GiveCurrencyPrize(_lastBonus);
        }
    } else {
        prize = GiveCurrencyPrize(sequence[static_cast<std::size_t>(_currentDay)]);
    }
    // Comes last because the analytics calls above must log the day and week being paid, and
    // because its save then covers both the prize and the new date.
    ScheduleNext();
    return prize;
}

DailyBonus::Prize DailyBonus::GiveCurrencyPrize(const Bonus& bonus) {
    const bool soft = bonus.GetPrizeType() == PrizeType::Soft;
    // Takes the raw Value, since PrizeValue applies the test multiplier itself. With a value of
    // 100 and a multiplier of 2 the player gets 200; passing PrizeValue here would make it 400.
    // Any type other than Soft is paid as Hard.
    Prize prize(soft ? PrizeType::Soft : PrizeType::Hard, bonus.Value());
    const auto user = App::User();
    if (soft) {
        user->AddSoftCurrency(prize.PrizeValue());
    } else {
        user->AddHardCurrency(prize.PrizeValue());
    }
    Analytics::LogDailyBonus(soft ? user->SoftCurrencyData().Get() : user->HardCurrencyData().Get(), bonus.PrizeValue(),
                             _currentDay, _currentWeek);
    // Runs after the currency is added, so the balance passed along includes the prize.
    Analytics::CurrencyVariation(soft ? "Soft" : "Hard", "DailyBonus", prize.PrizeValue(),
                                 soft ? user->SoftCurrency() : user->HardCurrency());
    return prize;
}

void DailyBonus::ScheduleNext() {
    ++_currentDay;
    // With six currency prizes, days 0 to 5 pay currency and day 6 is the week-end prize; the step
    // to 7 wraps to day 0 of the next week. SetCurrentWeek clamps, so the last week repeats.
    if (_currentDay > static_cast<int>(CurrentBonusSequence().size())) {
        _currentDay = 0;
        SetCurrentWeek(_currentWeek + 1);
    }
    _canGetPrize = false;
    _nextPrizeDate = CurrentDateTimeDay().AddDays(1);
    App::SaveGame();
}

Framework::SaveValue DailyBonus::Save(const Framework::SaveDocument&) {
    Framework::SaveObject save;
    save.Set(SaveTag::CurrentDay, _currentDay);
    save.Set(SaveTag::CurrentWeek, _currentWeek);
    // An unset date is left out, and Load then leaves the member as it is.
    if (_nextPrizeDate != engine::DateTime()) {
        save.Set(SaveTag::NextPrizeDate, Framework::SaveUtils::SaveDateTime(_nextPrizeDate));
    }
    save.Set(SaveTag::CanGetPrize, _canGetPrize);
    return save;
}

void DailyBonus::Load(const Framework::SaveValue& save, const Framework::SaveDocument&) {
    if (!save.IsObject()) return;
    const Framework::SaveObject& entries = save.Entries();
    if (entries.Has(SaveTag::CurrentDay)) _currentDay = save[SaveTag::CurrentDay].ToInt();
    if (entries.Has(SaveTag::CurrentWeek)) _currentWeek = save[SaveTag::CurrentWeek].ToInt();
    if (entries.Has(SaveTag::NextPrizeDate)) {
        _nextPrizeDate = Framework::SaveUtils::LoadDateTime(save[SaveTag::NextPrizeDate]);
    }
    if (entries.Has(SaveTag::CanGetPrize)) _canGetPrize = save[SaveTag::CanGetPrize].ToBool();
    // A save from a longer prize table must not index past the present one.
    SetCurrentWeek(_currentWeek);
    // The week is settled first because its row sets this bound. The upper bound is the full
    // length, not one less, since that index is the week-end prize.
    _currentDay = std::clamp(_currentDay, 0, static_cast<int>(CurrentBonusSequence().size()));
}
