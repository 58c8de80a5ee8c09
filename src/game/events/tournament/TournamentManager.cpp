/*
 * Derives the current tournament period from the clock and resets the player's progress when the
 * period's id changes. ProcessConfig stores the first start, and CheckTournamentStatus counts
 * whole periods from it, so it needs ProcessConfig to have run. Energy is kept in _energyItem,
 * which OnFrame recharges and whose events are relayed to the manager's own listeners. Save and
 * Load carry the id along with the progress, so a change of period is also noticed across runs.
 */
#include "game/events/tournament/TournamentManager.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/services/Device.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/app/config/RemoteConfig.h"
#include "game/app/save/SaveValue.h"
#include "game/app/time/AppDateTime.h"
#include "game/content/levels/LevelData.h"
#include "game/events/tournament/TimeRechargeableItemData.h"
#include "game/events/tournament/TournamentClient.h"
#include "game/sdk/USDKUtils.h"
#include "game/services/analytics/Analytics.h"

REGISTER_TYPE(TournamentManager);

// Holds the member initialisers of Config, which stand in for a duration or start date that cannot
// be used.
const TournamentManager::Config TournamentManager::Config::Default{};

void TournamentDifficultyData::Reflect(engine::Type<TournamentDifficultyData>& type) {
    using Self = TournamentDifficultyData;
    type.Field("_difficultyName", &Self::_difficultyName)
        .Field("_difficultyNameKey", &Self::_difficultyNameKey)
        .Field("_levelTargetScore", &Self::_levelTargetScore)
        .Field("_scorePerKill", &Self::_scorePerKill)
        .Field("_minWindVariation", &Self::_minWindVariation)
        .Field("_maxWindVariation", &Self::_maxWindVariation)
        .Field("_SpawnInterval", &Self::_SpawnInterval)
        .Field("_distanceFactor", &Self::_distanceFactor);
}

void TournamentManager::Config::Reflect(engine::Type<Config>& type) {
    type.Field("Enabled", &Config::Enabled)
        .Field("EnabledForSmart", &Config::EnabledForSmart)
        .Field("EnabledForAndroid", &Config::EnabledForAndroid)
        .Field("TournamentEnergyFullMessageKey", &Config::TournamentEnergyFullMessageKey)
        .Field("TournamentIsEndingMessageKey", &Config::TournamentIsEndingMessageKey)
        .Field("TournamentHasEndedMessageKey", &Config::TournamentHasEndedMessageKey)
        .Field("TimeBeforeEndToShowNotification", &Config::TimeBeforeEndToShowNotification)
        .Field("TournamentDuration", &Config::TournamentDuration)
        .Field("TournamentStartDate", &Config::TournamentStartDate)
        .Field("TournamentCanPlayTimeTreshold", &Config::TournamentCanPlayTimeTreshold);
}

void TournamentManager::Reflect(engine::Type<TournamentManager>& type) {
    using Self = TournamentManager;
    type.Field("_client", &Self::_client)
        .Field("_tournamentLevelTimeDuration", &Self::_tournamentLevelTimeDuration)
        .Field("_energyItem", &Self::_energyItem)
        .Field("_difficultyDatas", &Self::_difficultyDatas);
}

const TournamentManager::Config& TournamentManager::GetConfig() {
    // Looked up on every call, so changed settings count at once, except for the first start,
    // which ProcessConfig copies.
    return RemoteConfig::Get<Config>("TournamentConfig");
}

bool TournamentManager::IsEnabled() const {
    const Config& c = GetConfig();
    const bool android = engine::Device::Get().platform == engine::RuntimePlatform::Android;
    // Enabled is the master switch; the other two only lift an exclusion. A smart player on
    // Android needs all three.
    return c.Enabled && (c.EnabledForSmart || !Analytics::IsSmart()) && (c.EnabledForAndroid || !android);
}

namespace {

/// A text with an offset is that instant; any other is UTC.
std::optional<engine::DateTime> ParseUtc(const std::string& text) {
    const std::optional<engine::DateTime> parsed = engine::DateTime::TryParse(text);
    if (!parsed) return std::nullopt;
    // Only labels the value, without shifting it: 2016-05-30 00:00:00 stays midnight, now UTC.
    // With an offset of +02:00 the line below would give 22:00 UTC on the 29th.
    if (parsed->Kind() == engine::DateTimeKind::Unspecified) return parsed->WithKind(engine::DateTimeKind::Utc);
    return parsed->ToUniversalTime();
}

engine::DateTime ConfiguredFirstStart() {
    if (const auto start = ParseUtc(TournamentManager::GetConfig().TournamentStartDate)) return *start;
    engine::Log::Warning("The tournaments' start date does not parse: {}",
                         TournamentManager::GetConfig().TournamentStartDate);
    // Dereferenced unchecked, so the default date must always be one that parses.
    return *ParseUtc(TournamentManager::Config::Default.TournamentStartDate);
}

}  // namespace

double TournamentManager::Duration() {
    const int seconds = GetConfig().TournamentDuration;
    // Being above zero matters to IdForTime, which divides by it.
    return seconds > 0 ? seconds : Config::Default.TournamentDuration;
}

engine::DateTime TournamentManager::FirstTournamentDate() const {
    // Changes the kind alone; the clock reading stays that of UTC.
    return ConfiguredFirstStart().WithKind(engine::DateTimeKind::Unspecified);
}

void TournamentManager::ProcessConfig() {
    // Leaves the period's dates as they are; they follow at the next CheckTournamentStatus.
    _firstTournamentStartDate = ConfiguredFirstStart();
}

int TournamentManager::IdForTime(engine::DateTime time) const {
    // With 7200-second periods, 15000 seconds after the first start is 2.08 periods, so the id is
    // 2.
    const double periods = std::trunc((time - _firstTournamentStartDate).TotalSeconds() / Duration());
    constexpr double lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    // Converting a double outside int's range is undefined behaviour, so it is clamped first.
    return static_cast<int>(std::clamp(periods, lowest, highest));
}

void TournamentManager::CheckTournamentStatus() {
    const engine::DateTime now = AppDateTime::UtcNow();
    const int id = IdForTime(now);
    // Whole ticks in 64 bits keep the period boundaries exact and leave room for large ids. Id 2
    // with 7200 seconds starts 14400 seconds after the first start and ends at 21600.
    const std::int64_t durationTicks = static_cast<std::int64_t>(Duration()) * engine::TimeSpan::TicksPerSecond;
    _tournamentStartDate = _firstTournamentStartDate + engine::TimeSpan::FromTicks(durationTicks * id);
    _tournamentEndDate = _tournamentStartDate + engine::TimeSpan::FromTicks(durationTicks);
    _processedDates = true;
    // The dates above are set on any clock, but progress is cleared only on a validated one, so a
    // wrong device clock cannot wipe it. TimeValidated brings this method back once the clock is
    // trusted.
    if (AppDateTime::Validated() && IdChanged(id)) CreateWeekData(id);
}

bool TournamentManager::IdChanged(int currentId) const {
    // An empty id means no period has been recorded yet. Any difference counts, so an id that
    // falls after a changed start date or duration is a new period too.
    return _tournamentId.empty() || _tournamentId != std::to_string(currentId);
}

void TournamentManager::CreateWeekData(int currentId) {
    // Must come before the resets, as it reports the old id together with its play count. Nothing
    // is reported for the very first period.
    if (!_tournamentId.empty()) Analytics::TournamentAnalytics::TournamentEventEnded(_tournamentId, _playCount);
    Player().SetUnsyncedEarnedPoints(0);
    Player().SetScore(0);
    // The same value as in a new manager: no prize given yet.
    _lastGivenPrizeIndex = -1;
    _playCount = 0;
    _tournamentId = std::to_string(currentId);
}

engine::TimeSpan TournamentManager::TournamentTimeLeft() {
    // Taken before the dates may move on, so at the changeover the caller gets zero or less once
    // and the new period's time from the next call.
    const engine::TimeSpan left = _tournamentEndDate - AppDateTime::UtcNow();
    if (left.TotalSeconds() <= 0) CheckTournamentStatus();
    return left;
}

engine::DateTime TournamentManager::NextWeekStartTime() const {
    const engine::DateTime today = AppDateTime::UtcNow().Date();
    const int weekday = static_cast<int>(today.GetDayOfWeek());
    // Days count from Sunday as 0: Sunday gives 1 day, Saturday 2, and Monday 7, so that a Monday
    // leads to the following one.
    return engine::DateTime::FromTicks(today.Ticks(), engine::DateTimeKind::Utc) +
           engine::TimeSpan::FromDays((7 - weekday) % 7 + 1);
}

const TournamentDifficultyData* TournamentManager::GetDifficultyData(int level) const {
    // The pointer refers into the vector, so it holds only as long as the rows are not changed.
    return level >= 0 && level < DifficultyCount() ? &_difficultyDatas[level] : nullptr;
}

TournamentPlayer& TournamentManager::Player() const {
    if (!_player) {
        _player = std::make_unique<TournamentPlayer>();
        // Attached on creation, so the player's energy changes are relayed however early the
        // record is first asked for.
        _player->OnTournamentPlayerEnergyChanged.Add(this, &TournamentManager::OnTournamentPlayerEnergyChanged);
    }
    return *_player;
}

const std::string& TournamentManager::PlayerName() const {
    if (!beGetNickName) {
        // Marks the read as done even if the nickname is empty, so the account is asked only once.
        beGetNickName = true;
        SDKNickName = USDKUtils::UUser::NickName();
    }
    return SDKNickName;
}

void TournamentManager::SetPlayerName(const std::string& name) {
    SDKNickName = name;
    // A name set before the first read must not be replaced by the account's.
    beGetNickName = true;
    Player().SetName(name);
    // Saving is requested before the event is raised, once both copies of the name agree.
    App::SaveGame();
    OnPlayerNameChanged();
}

void TournamentManager::SetHeadIconIndex(int index) {
    Player().SetHeadIconIndex(index);
    App::SaveGame();
    OnPlayerHeadChanged();
}

int TournamentManager::TournamentEnergy() const {
    return _energyItem->Amount();
}

void TournamentManager::SetTournamentEnergy(int energy) {
    _energyItem->SetAmount(energy);
}

int TournamentManager::TournamentMaxEnergy() const {
    return _energyItem->MaxQuantity();
}

bool TournamentManager::IsTournamentEnergyFull() const {
    return _energyItem->IsMaxedOut();
}

engine::TimeSpan TournamentManager::TimeToNextEnergy() const {
    // While full, NextRechargeDate follows the clock, so the subtraction could leave a small
    // remainder instead of zero.
    if (IsTournamentEnergyFull()) return {};
    return _energyItem->NextRechargeDate() - AppDateTime::UtcNow();
}

engine::DateTime TournamentManager::TimeToFullRechargeEnergy() const {
    return _energyItem->FullRechargeDate();
}

// Serves the player record as well as the energy item. It is const because Player() attaches it
// from a const method.
void TournamentManager::OnTournamentPlayerEnergyChanged(int before, int after) const {
    if (OnTournamentEnergyChanged.HasListeners()) OnTournamentEnergyChanged(before, after);
}

void TournamentManager::OnEnergyRechargeTimeChanged(engine::TimeSpan left) {
    if (EnergyRechargeTimeChanged.HasListeners()) EnergyRechargeTimeChanged(left);
}

void TournamentManager::OnFirstFrame() {
    _energyItem->AmountChanged.Add(this, &TournamentManager::OnTournamentPlayerEnergyChanged);
    _energyItem->OnRechargeTimeChanged.Add(this, &TournamentManager::OnEnergyRechargeTimeChanged);
    App::MenusLoaded.Add(this, &TournamentManager::OnMenusLoaded);
    if (const auto config = App::GetRemoteConfig()) config->Changed.Add(this, &TournamentManager::ProcessConfig);
    // The clock may become trusted only after this frame; the check then runs again and may start
    // a new record.
    AppDateTime::TimeValidated.Add(this, &TournamentManager::CheckTournamentStatus);
    // Has to precede the check, which counts periods from the date set here.
    ProcessConfig();
    CheckTournamentStatus();
}

void TournamentManager::OnFrame() {
    // Also brings what came due while the game was closed.
    _energyItem->CheckRecharge();
}

void TournamentManager::OnDestroy() {
    // These two events are detached whether or not the app still exists; the remote configuration
    // is reached through the app and has to wait for the test below.
    App::MenusLoaded.RemoveAll(this);
    AppDateTime::TimeValidated.RemoveAll(this);
    if (!App::IsValid()) return;
    if (const auto config = App::GetRemoteConfig()) config->Changed.RemoveAll(this);
}

std::vector<SimpleNotification> TournamentManager::Notifications() {
    std::vector<SimpleNotification> notifications;
    // Until CheckTournamentStatus has run, the end date is not set and no reminder could be timed
    // by it.
    if (!IsEnabled() || !_processedDates) return notifications;
    const Config& config = GetConfig();
    // Full energy needs no reminder; otherwise it is timed for the moment the last missing unit
    // arrives.
    if (TournamentEnergy() < TournamentMaxEnergy()) {
        notifications.push_back(
            {engine::Localization::Get(config.TournamentEnergyFullMessageKey), TimeToFullRechargeEnergy()});
    }
    const engine::DateTime ending =
        _tournamentEndDate - engine::TimeSpan::FromSeconds(config.TimeBeforeEndToShowNotification);
    // Once the lead time has begun this reminder is left out: with an end at 12:00 and a lead of
    // 1800 seconds, it is scheduled only before 11:30.
    if (ending > AppDateTime::UtcNow())
        notifications.push_back({engine::Localization::Get(config.TournamentIsEndingMessageKey), ending});
    notifications.push_back({engine::Localization::Get(config.TournamentHasEndedMessageKey), _tournamentEndDate});
    return notifications;
}

Framework::SaveValue TournamentManager::Save(const Framework::SaveDocument& document) {
    Framework::SaveObject save;
    save.Set(SaveTag::Player, Player().Save(document));
    save.Set(SaveTag::LastGivenPrizeIndex, _lastGivenPrizeIndex);
    save.Set(SaveTag::HasShowedTutorial, _hasShowedTutorial);
    save.Set(SaveTag::LastTournamentId, _tournamentId);
    // The item writes its own amount and next recharge date, nested under this tag.
    save.Set(SaveTag::TournamentEnergy, _energyItem->Save(document));
    save.Set(SaveTag::PlayCount, _playCount);
    return save;
}

void TournamentManager::Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) {
    // A value that is not an object changes nothing, and a missing tag below leaves its field as
    // it was.
    if (!save.IsObject()) return;
    if (save.Has(SaveTag::Player)) Player().Load(save[SaveTag::Player], document);
    if (save.Has(SaveTag::LastGivenPrizeIndex)) _lastGivenPrizeIndex = save[SaveTag::LastGivenPrizeIndex].ToInt();
    if (save.Has(SaveTag::HasShowedTutorial)) _hasShowedTutorial = save[SaveTag::HasShowedTutorial].ToBool();
    // The next check on a trusted clock compares this id with the current one, so progress saved
    // in a period that has since ended is cleared then.
    if (save.Has(SaveTag::LastTournamentId)) _tournamentId = save[SaveTag::LastTournamentId].ToText();
    if (save.Has(SaveTag::TournamentEnergy)) _energyItem->Load(save[SaveTag::TournamentEnergy], document);
    if (save.Has(SaveTag::PlayCount)) _playCount = save[SaveTag::PlayCount].ToInt();
}
