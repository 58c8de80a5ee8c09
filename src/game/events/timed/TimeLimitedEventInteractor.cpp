/*
 * Runs one cycle: pick the current event from the configuration, overwrite its stages' expiries,
 * lend its weapons, then raise OnEventChanged. The first frame starts the cycle and a changed
 * configuration repeats it, so _currentEvent can move to another event at run time. Methods that
 * read _currentEvent without a check rely on UpdateCurrentEvent having run. Prizes are paid by two
 * routes, on a redraw of the event's screen and when the menus load, and both go through Grant and
 * then a save. Saving covers the whole event list, not just the current event.
 */
#include "game/events/timed/TimeLimitedEventInteractor.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/app/config/RemoteConfig.h"
#include "game/app/save/SaveValue.h"
#include "game/app/time/AppDateTime.h"
#include "game/content/levels/RegionData.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/WeaponData.h"
#include "game/events/generated/RepetitionLevelData.h"

REGISTER_TYPE(TimeLimitedEventInteractor);

namespace {

constexpr std::string_view kMigratedEventId = "Christmas";

}  // namespace

const TimeLimitedEventInteractor::Config TimeLimitedEventInteractor::Config::Default{};

void TimeLimitedEventInteractor::SubEventConfig::Reflect(engine::Type<SubEventConfig>& type) {
    type.Field("ExpiresAt", &SubEventConfig::ExpiresAt);
}

void TimeLimitedEventInteractor::NotificationConfig::Reflect(engine::Type<NotificationConfig>& type) {
    type.Field("Message", &NotificationConfig::Message).Field("Date", &NotificationConfig::Date);
}

void TimeLimitedEventInteractor::Config::Reflect(engine::Type<Config>& type) {
    type.Field("Enabled", &Config::Enabled)
        .Field("SubEvents", &Config::SubEvents)
        .Field("Type", &Config::Type)
        .Field("LevelToShow", &Config::LevelToShow)
        .Field("Notifications", &Config::Notifications);
}

void TimeLimitedEventInteractor::Reflect(engine::Type<TimeLimitedEventInteractor>& type) {
    type.Field("missionsCount", &TimeLimitedEventInteractor::missionsCount)
        .Field("_events", &TimeLimitedEventInteractor::_events);
}

const TimeLimitedEventInteractor::Config& TimeLimitedEventInteractor::GetConfig() {
    return RemoteConfig::Get<Config>("TimeLimitedEvent");
}

// IsExpired dereferences _currentEvent, so the null test has to precede it. Progress is then
// judged in the first region. With LevelToShow at 10, a top normal level numbered 10 is enough; at
// 9, or with no top level, the first special level must exist and be completed.
bool TimeLimitedEventInteractor::Enabled() const {
    if (!GetConfig().Enabled || !AppDateTime::Validated() || !_currentEvent || IsExpired()) return false;
    RegionData& first = *App::User()->Regions()[0];
    const engine::Ref<LevelData> top = first.NormalLevels().Top();
    if (top && top->Number() >= GetConfig().LevelToShow) return true;
    return first.SpecialLevels().Count() > 0 && first.SpecialLevels()[0]->IsCompleted();
}

engine::TimeSpan TimeLimitedEventInteractor::TimeLeft() const {
    return _currentEvent->ExpiresAt() - AppDateTime::UtcNow();
}

void TimeLimitedEventInteractor::OnWake() {
    OnEventChanged.Add(this, [] {});
}

void TimeLimitedEventInteractor::OnFirstFrame() {
    for (const auto& event : _events) {
        // Has to precede UpdateCurrentEvent, whose OnEventChanged can make a screen call
        // HasFirstTimeFinished. A stage still at its initial 0 would pass there as finished, since
        // 0 wins is not below 0.
        for (TimeLimitedSubEventData& subevent : event->Subevents()) subevent.SetWinsToComplete(missionsCount);
    }
    UpdateCurrentEvent();
    UpdateWeaponsAvailability();
    if (const auto config = App::GetRemoteConfig())
        config->Changed.Add(this, &TimeLimitedEventInteractor::UpdateCurrentEvent);
    App::MenusLoaded.Add(this, &TimeLimitedEventInteractor::OnMenusLoaded);
}

void TimeLimitedEventInteractor::OnDestroy() {
    // The handlers are reached through App, so once it is no longer valid there is nothing to
    // remove them from.
    if (!App::IsValid()) return;
    App::MenusLoaded.RemoveAll(this);
    if (const auto config = App::GetRemoteConfig()) config->Changed.RemoveAll(this);
}

// Repeats the availability step because Enabled also depends on the clock and the player's
// progress, which can change without a new configuration.
void TimeLimitedEventInteractor::OnMenusLoaded() {
    UpdateWeaponsAvailability();
    GrantExpiredPrizes();
}

// Falls back to the first listed event when the configured Type matches none, and throws when the
// list is empty, so _currentEvent is set on return.
void TimeLimitedEventInteractor::UpdateCurrentEvent() {
    if (_events.empty()) throw std::logic_error("TimeLimitedEventInteractor has no events");
    const Config& config = GetConfig();
    _currentEvent = GetEvent(config.Type);
    if (!_currentEvent) _currentEvent = _events.front();
    auto& subevents = _currentEvent->Subevents();
    // Stages and configured entries pair up by index and the shorter list ends the loop: with two
    // stages and three entries, the third entry is ignored. An empty text leaves the stage the
    // expiry it already has.
    for (size_t i = 0; i < subevents.size() && i < config.SubEvents.size(); ++i) {
        if (!config.SubEvents[i].ExpiresAt.empty()) subevents[i].SetStringExpiresAt(config.SubEvents[i].ExpiresAt);
    }
    // Comes before OnEventChanged so that listeners find the prizes already lent or withdrawn
    // according to the new expiries.
    UpdateWeaponsAvailability();
    OnEventChanged();
}

void TimeLimitedEventInteractor::UpdateWeaponsAvailability() {
    if (!_currentEvent) return;
    const bool enabled = Enabled();
    for (const auto& weapon : _currentEvent->AllWeapons()) weapon->SetForceAvailable(enabled);
}

bool TimeLimitedEventInteractor::IsRequirementMet() const {
    const int tier = _currentEvent->TierRequirement();
    // One weapon has to satisfy both halves: an unowned one of tier 5 and an owned one of tier 2
    // do not together meet a requirement of 3.
    return std::ranges::any_of(App::User()->AllWeapons(),
                               [tier](const auto& weapon) { return weapon->Owned() && weapon->MaxTier() >= tier; });
}

namespace {

// Does not save; both callers do so afterwards, GrantExpiredPrizes once for the whole batch.
void Grant(WeaponData& prize) {
    prize.SetAmount(prize.Amount() + 1);
    App::User()->SetSelectedWeapon(&prize);
}

}  // namespace

bool TimeLimitedEventInteractor::HasFirstTimeFinished() {
    const TimeLimitedSubEventData& subevent = _currentEvent->CurrentSubEvent();
    const engine::Ref<WeaponData> prize = Weapon();
    // The amount makes the grant happen once: Grant raises it from 0 to 1, so the next redraw
    // returns false here. With 30 wins needed, 29 fail the first test and 30 pass it.
    if (subevent.LevelData()->NumberOfWins() < subevent.WinsToComplete() || prize->Amount() != 0) return false;
    Grant(*prize);
    App::SaveGame();
    return true;
}

void TimeLimitedEventInteractor::GrantExpiredPrizes() {
    // IsExpired is also true while the clock is not validated, so without this test a complete
    // stage that is still running could be paid as expired.
    if (!_currentEvent || AppDateTime::Invalid()) return;
    bool granted = false;
    for (const TimeLimitedSubEventData& subevent : _currentEvent->Subevents()) {
        // IsComplete counts by unlocked mission, not by wins: with 30 needed, it turns true when
        // the last unlocked mission is 31.
        if (!subevent.IsComplete() || !subevent.IsExpired() || subevent.PrizeWeapon()->Owned()) continue;
        Grant(*subevent.PrizeWeapon());
        granted = true;
    }
    if (granted) App::SaveGame();
}

void TimeLimitedEventInteractor::UpdateSelectedLevel() {
    App::User()->Regions().SetSelectedLevel(Level());
}

void TimeLimitedEventInteractor::OnUIEntered() {
    _currentEvent->SetHasEverEntered(true);
    UpdateSelectedLevel();
}

// Undoes the selection made by OnUIEntered, so the two calls belong in pairs.
void TimeLimitedEventInteractor::OnUIExited() {
    auto& regions = App::User()->Regions();
    Level()->Region()->SetSelectedLevelType(LevelData::Type::Normal);
    regions.SetSelectedLevel(regions.PreviousSelectedLevel(true));
}

// Null when no id matches; the first match wins if ids differ only in case.
engine::Ref<TimeLimitedEventData> TimeLimitedEventInteractor::GetEvent(std::string_view name) const {
    const auto found = std::ranges::find_if(
        _events, [name](const auto& event) { return engine::text::EqualsIgnoreCase(event->EventId(), name); });
    return found != _events.end() ? *found : nullptr;
}

void TimeLimitedEventInteractor::Migrate(const Framework::SaveValue& value, const Framework::SaveDocument& document) {
    if (!value.IsObject()) return;
    const engine::Ref<TimeLimitedEventData> event = GetEvent(kMigratedEventId);
    // An older save may hold the seasonal event after its asset has gone; there is nothing to carry it into then.
    if (!event) return engine::Log::Warning("No event \"Christmas\" to take the older event's save");
    event->Load(value, document);
}

std::vector<SimpleNotification> TimeLimitedEventInteractor::Notifications() {
    std::vector<SimpleNotification> notifications;
    // Tests the configured switch alone, not Enabled(), so reminders are returned whatever the
    // clock, the expiry or the player's progress.
    if (!GetConfig().Enabled) return notifications;
    for (const NotificationConfig& entry : GetConfig().Notifications) {
        const std::optional<engine::DateTime> date = engine::DateTime::TryParse(entry.Date);
        if (!date) {
            engine::Log::Warning("A reminder of the time-limited event has a date that does not parse: {}", entry.Date);
            continue;
        }
        // A date without an offset, such as "2001-01-01", is read in the device's local time; one
        // with an offset keeps its moment.
        const engine::DateTime local =
            date->Kind() == engine::DateTimeKind::Unspecified ? date->WithKind(engine::DateTimeKind::Local) : *date;
        notifications.push_back({entry.Message, local});
    }
    return notifications;
}

void TimeLimitedEventInteractor::Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) {
    if (!save.IsObject()) return;
    for (const auto& event : _events) {
        // An event that the save does not mention keeps its present state.
        if (save.Has(event->EventId())) event->Load(save[event->EventId()], document);
    }
}

Framework::SaveValue TimeLimitedEventInteractor::Save(const Framework::SaveDocument& document) {
    Framework::SaveObject save;
    // The ids serve as keys, so they must differ between events.
    for (const auto& event : _events) save.Set(event->EventId(), event->Save(document));
    return save;
}
