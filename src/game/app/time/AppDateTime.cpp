/*
 * Keeps a clock from the device's time and an offset to the server's time. The offset holds while
 * the detector finds the device's clock near the last confirmation. OnWake may take up the offset
 * of an earlier run, and OnServerTimeUpdated sets a new one; both go through Validate. CheckValid
 * ends the trust, and GetUtcNow then answers the latest valid time, which SyncValid stores for the
 * next run.
 */
#include "game/app/time/AppDateTime.h"

#include <limits>

#include "engine/scene/World.h"

#include "game/app/App.h"
#include "game/app/config/RemoteConfig.h"
#include "game/app/prefs/PreferenceUtils.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/app/utils/TimeUtils.h"
#include "game/services/analytics/Analytics.h"

namespace {

constexpr std::string_view kServerOffsetKey = "AppDateTimeServerOffset";
constexpr std::string_view kLatestValidTimeKey = "AppDateTime_LatestValidTime";
constexpr std::string_view kDayOfYearKey = "AppDateTime_SaveDayOfYear";
constexpr std::string_view kIsEnabledKey = "AppDateTime_IsEnabled";
constexpr engine::TimeSpan kLongestUnstoredTime = engine::TimeSpan::FromTicks(10 * engine::TimeSpan::TicksPerMinute);

}  // namespace

/// The clock's check comes before anything else in a frame: a step that ran before it, such as the profile's
/// recharge, would otherwise count once from a moved device clock as if it were still trusted.
struct AppDateTime::CheckFirstInFrame : engine::System {
    void BeginFrame() override {
        if (const engine::Ref<AppDateTime> clock = AppDateTime::Instance()) clock->CheckValid();
    }
    int Order() const override { return std::numeric_limits<int>::min(); }
};

REGISTER_TYPE(AppDateTime);

engine::Ref<AppDateTime> AppDateTime::Instance() {
    static engine::Ref<AppDateTime> instance;
    // A Ref whose object is gone tests false, so a later call searches the scene again.
    if (!instance) instance = engine::FindComponent<AppDateTime>();
    return instance;
}

void AppDateTime::SetIsEnabled(bool enabled) {
    Utils::PlayerPrefsSetBool(kIsEnabledKey, enabled);
}

bool AppDateTime::IsEnabledInternal() {
    return Utils::PlayerPrefsGetBool(kIsEnabledKey);
}

int AppDateTime::SaveDayOfYear() {
    return UPlayerUtils::GetInt(kDayOfYearKey);
}

void AppDateTime::SetSaveDayOfYear(int day) {
    UPlayerUtils::Save(kDayOfYearKey, day);
}

engine::DateTime AppDateTime::GetUtcNow() const {
    const engine::DateTime deviceTime = engine::DateTime::UtcNow();
    // Those who step before the clock in a frame must not see a moved device clock either.
    const bool isTrusted = _validated && _dateChangedDetector->IsDateSameSinceLastValidation();
    // With an offset of +5 s, a device time of 12:00:00 reads as 12:00:05. The untrusted device
    // time gets through only if no valid time was ever stored.
    return isTrusted ? deviceTime + _serverOffset : _latestValidTime.value_or(deviceTime);
}

void AppDateTime::OnWake() {
    engine::SystemOf<CheckFirstInFrame>();
    // The detector must exist before Validate runs, because GetUtcNow dereferences it as soon as
    // _validated is set.
    _dateChangedDetector.emplace();
    Load();
    if (App::Instance() && App::GetRemoteConfig()) {
        App::GetRemoteConfig()->ServerDateTimeUpdated.Add(this, &AppDateTime::OnServerTimeUpdated);
    }
    const auto storedOffset = engine::TimeSpan::TryParse(engine::Preferences::Get().GetString(kServerOffsetKey));
    // Without a stored offset, or with the device's clock too far off, the clock stays unvalidated
    // until the server's time arrives.
    if (!storedOffset || !_dateChangedDetector->IsDateSameSinceLastValidation()) return;
    Validate(*storedOffset);
    TimeValidated();
    OnValidationChanged();
}

void AppDateTime::Load() {
    const auto stored = engine::DateTime::TryParseRoundTrip(engine::Preferences::Get().GetString(kLatestValidTimeKey));
    if (stored) _latestValidTime = stored->ToUniversalTime();
}

void AppDateTime::OnServerTimeUpdated() {
    const std::optional<engine::DateTime> serverTime = App::GetRemoteConfig()->ServerDateTime();
    if (!serverTime) return;
    // Must come before Validate: that stores GetUtcNow, which would still answer the old latest
    // time if the detector judged by the previous confirmation.
    _dateChangedDetector->OnDateValidated();
    Validate(*serverTime - engine::DateTime::UtcNow());
    engine::Preferences::Get().SetString(kServerOffsetKey, _serverOffset.ToString());
    engine::Preferences::Get().Save();
    TimeValidated();
    OnValidationChanged();
    RaiseDailyEvent();
}

void AppDateTime::Validate(engine::TimeSpan serverOffset) {
    _serverOffset = serverOffset;
    _validated = true;
    SyncValid();
}

void AppDateTime::RaiseDailyEvent() {
    const int today = GetUtcNow().DayOfYear();
    // Without listeners the day is not stored either, so a later confirmation on the same day can
    // still raise the event.
    if (today == SaveDayOfYear() || !TimeUpdateByDaily.HasListeners()) return;
    SetSaveDayOfYear(today);
    TimeUpdateByDaily();
}

void AppDateTime::SyncValid() {
    if (!_validated) return;
    _latestValidTime = GetUtcNow();
    engine::Preferences::Get().SetString(kLatestValidTimeKey, Utils::Serialize(*_latestValidTime));
}

void AppDateTime::CheckValid() {
    // Reports a lapse once, as _validated is false from then on. A device clock that is put back
    // does not restore it; that takes another Validate.
    if (!_validated || _dateChangedDetector->IsDateSameSinceLastValidation()) return;
    Analytics::BootTimeInvalidated();
    _validated = false;
    OnValidationChanged();
}

void AppDateTime::OnFrame() {
    CheckValid();
    if (_validated && GetUtcNow() - *_latestValidTime > kLongestUnstoredTime) SyncValid();
}

void AppDateTime::OnApplicationPause(bool) {
    // The check goes first, so that SyncValid does nothing if the confirmation has lapsed.
    CheckValid();
    SyncValid();
}
