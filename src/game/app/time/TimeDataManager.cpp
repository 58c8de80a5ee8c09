/*
 * Runs a game clock from the server's time and raises actions when its day, week or month changes.
 * Until the clock is set, OnFrame just keeps requesting the server's data; the listener added in
 * OnFirstFrame then leads through GetServerTime to SetNowTime. From then on OnFrame checks the
 * periods against members that mirror the stored values. The remaining functions format durations
 * and keep times under preference keys, measured against the same clock.
 */
#include "game/app/time/TimeDataManager.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/services/Preferences.h"
#include "engine/services/Web.h"
#include "game/app/config/RemoteConfig.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/app/utils/TimeUtils.h"
#include "game/arena/PVPDataManager.h"
#include "game/sdk/USDKUtils.h"
#include "game/sdk/UZentiq.h"

using engine::DateTime;

namespace {

constexpr std::string_view kTodayDateKey = "TodayDate";
constexpr std::string_view kWeekIndexKey = "WeekIndexByYear";
constexpr std::string_view kWeekStartKey = "StartDateWeek";
constexpr std::string_view kMonthKey = "MonthByYear";
constexpr std::string_view kTotalGameDayKey = "TotalGameDay";
constexpr std::string_view kTodayGameTimeKey = "TodayTotalGameTime";
constexpr int kFramesBetweenPlayTimeWrites = 512;
constexpr int kDaysPerWeek = 7;

int DaysSinceSunday(DateTime date) {
    return static_cast<int>(date.GetDayOfWeek());
}

DateTime SundayOf(DateTime date) {
    return date.Date().AddDays(-DaysSinceSunday(date));
}

void StoreTime(const std::string& key, DateTime time) {
    engine::Preferences::Get().SetString(key, time.ToString());
}

}  // namespace

REGISTER_TYPE(TimeDataManager);

void TimeDataManager::Reflect(engine::Type<TimeDataManager>& type) {
    type.Field("useLocalTime", &TimeDataManager::useLocalTime);
}

void TimeDataManager::OnWake() {
    _instance = this;
    weekAction.Add(PVPDataManager::Instance(), &PVPDataManager::ResetDataByWeek);
    weekAction.Add(PVPDataManager::Instance(), &PVPDataManager::ClearScoreAction);
    _serverTime = DateTime::Now();
    // The checks compare with these copies of what the last run stored, so a period that changed
    // between two runs is noticed once the clock is set.
    _todayDate = TodayDate();
    _weekIndexByYear = WeekIndexByYear();
    _monthByYear = MonthByYear();
}

void TimeDataManager::OnDestroy() {
    // The arena's manager lasts through a restart of the game, whose new manager adds these again. It is not made
    // anew for this.
    if (const auto arena = PVPDataManager::Existing()) {
        weekAction.Remove(arena, &PVPDataManager::ResetDataByWeek);
        weekAction.Remove(arena, &PVPDataManager::ClearScoreAction);
    }
}

void TimeDataManager::OnFirstFrame() {
    USDKUtils::UListeners::OnGotPackageListData.Add(this, [this] {
        engine::Log::Info("获取服务器数据回调");
        GetServerTime();
    });
}

void TimeDataManager::OnFrame() {
    // No period check may run before the clock is set, since NowTime would not yet rest on the
    // server's time.
    if (!_isSet) return GetServerData();
    CheckDay();
    CheckWeek();
    CheckMonth();
    if (!std::exchange(yetTips, true)) PVPDataManager::Instance()->InitData();
    _todayTotalGameTime += engine::Time::UnscaledDelta();
    // Written every 512 frames instead of each one, which is about 8.5 seconds at 60 frames per
    // second.
    if (engine::Time::FrameCount() % kFramesBetweenPlayTimeWrites == 0) {
        engine::Preferences::Get().SetFloat(kTodayGameTimeKey, _todayTotalGameTime);
    }
}

void TimeDataManager::OnApplicationQuit() {
    RecordTime("Logout");
    engine::Preferences::Get().SetInt("Islogin", 0);
}

void TimeDataManager::GetServerData() {
    if (!USDKUtils::UCommon::IsHaveInternet()) return;
    // The wait runs down only while there is a connection, as the return above skips it otherwise.
    _waitTime -= engine::Time::Delta();
    if (_waitTime > 0) return;
    _waitTime = SecondsBetweenRequests;
    UZentiq::Instance()->getPackageListData({this, [](const std::string& text) { engine::Log::Error("{}", text); }});
    engine::Log::Info("尝试获取服务器数据");
}

void TimeDataManager::GetServerTime() {
    if (useLocalTime) {
        SetNowTime(DateTime::Now());
        return engine::Log::Info("使用本地时间");
    }
    const bool online = USDKUtils::UCommon::IsHaveInternet();
    engine::Log::Info("当前网络 = {}", engine::ToText(online));
    if (!online) return;
    const std::string text =
        USDKUtils::UServerData::GetServerParamS(RemoteConfig::ServerTimeParameter, RemoteConfig::NoServerTime);
    engine::Log::Info("{}", text);
    const std::optional<DateTime> time = DateTime::TryParse(text);
    // A text that is no date leaves the clock as it was. If it was never set, GetServerData goes
    // on asking.
    if (!time) return;
    SetNowTime(*time);
    engine::Log::Info("SDK获取服务器时间成功");
}

DateTime TimeDataManager::NowTime() {
    if (!_instance) return DateTime::Now();
    // Set to 10:00:00 when RealNow was 100, the clock reads 10:01:00 at 160. The device's clock is
    // not consulted again.
    const float elapsed = static_cast<float>(engine::Time::RealNow()) - static_cast<float>(_instance->_serverTimeSetAt);
    return _instance->_serverTime.AddSeconds(elapsed);
}

void TimeDataManager::SetNowTime(DateTime time) {
    _serverTimeSetAt = engine::Time::RealNow();
    _serverTime = time;
    // The stored play time is loaded on the first setting only; later ones keep the running count.
    // It comes before CountGameDay, which may set the count back to zero.
    if (!std::exchange(_isSet, true)) _todayTotalGameTime = engine::Preferences::Get().GetFloat(kTodayGameTimeKey);
    // Before the day check stores the new day: a day of play is one on which the clock was set.
    if (TodayDate() != time.ToShortDateString()) CountGameDay();
    CheckDay();
    CheckMonth();
    CheckWeek();
}

void TimeDataManager::CountGameDay() {
    _todayTotalGameTime = 0;
    engine::Preferences::Get().SetFloat(kTodayGameTimeKey, 0);
    engine::Preferences::Get().SetInt(kTotalGameDayKey, GetTotalGameDay() + 1);
}

void TimeDataManager::CheckDay() {
    const std::string today = NowTime().ToShortDateString();
    if (today == _todayDate) return;
    // The action runs before the new date is stored, so a handler that calls TodayDate still reads
    // the previous day.
    engine::Guarded(this, dayAction);
    _todayDate = today;
    UPlayerUtils::Save(kTodayDateKey, today);
}

void TimeDataManager::CheckMonth() {
    const int month = NowTime().Month();
    if (month == _monthByYear) return;
    engine::Guarded(this, monthAction);
    _monthByYear = month;
    UPlayerUtils::Save(kMonthKey, month);
}

void TimeDataManager::CheckWeek() {
    const DateTime now = NowTime();
    // The added 1 keeps the index above 0, even for the first days of a year, so that 0 can stand
    // for no week known yet in the test below.
    const int week = GetWeekOnYear(now) + 1;
    if (week == _weekIndexByYear) return;
    // The index falls back on New Year's Day, in the middle of a week that has rolled over already.
    if (_weekIndexByYear != 0 && SundayOf(StartDateWeek()) == SundayOf(now)) return;
    engine::Guarded(this, weekAction);
    _weekIndexByYear = week;
    UPlayerUtils::Save(kWeekIndexKey, week);
    // Stores the Monday of a week that begins on Sunday: Wednesday the 10th goes back 2 days to
    // the 8th, and Sunday the 7th goes forward 1 day to it. SundayOf leads from there to the 7th
    // in both cases.
    UPlayerUtils::Save(kWeekStartKey, now.AddDays(1 - DaysSinceSunday(now)).ToString());
}

std::string TimeDataManager::TodayDate() {
    return UPlayerUtils::GetString(kTodayDateKey);
}

int TimeDataManager::WeekIndexByYear() {
    return UPlayerUtils::GetInt(kWeekIndexKey);
}

int TimeDataManager::MonthByYear() {
    return UPlayerUtils::GetInt(kMonthKey);
}

DateTime TimeDataManager::StartDateWeek() {
    return DateTime::TryParse(UPlayerUtils::GetString(kWeekStartKey)).value_or(DateTime::Now());
}

int TimeDataManager::GetTotalGameDay() {
    return engine::Preferences::Get().GetInt(kTotalGameDayKey);
}

int TimeDataManager::GetWeekOnYear(DateTime date) {
    // The result steps up on Sundays: if day 10 is a Wednesday, (10 - 3) / 7 is 1, Saturday the
    // 13th also gives 1, and Sunday the 14th gives 2.
    return (date.DayOfYear() - DaysSinceSunday(date)) / kDaysPerWeek;
}

int TimeDataManager::GetNowTime(TimeData part) {
    const DateTime now = NowTime();
    switch (part) {
        case TimeData::DayOfYear: return now.DayOfYear();
        case TimeData::DayOfWeek: return DaysSinceSunday(now);
        case TimeData::Month: return now.Month();
        case TimeData::Day: return now.Day();
        case TimeData::Hour: return now.Hour();
        case TimeData::Minute: return now.Minute();
        case TimeData::Second: return now.Second();
        case TimeData::MilliSecond: return now.Millisecond();
    }
    return -1;
}

int TimeDataManager::GetMaxDaysInMonth(int month, int year) {
    if (month == 2) return DateTime::IsLeapYear(year) ? 29 : 28;
    // Outside February a month has the same length in any year, so a fixed one will do. A month
    // such as 13 answers 30.
    constexpr int kAnyYear = 2001;
    return month >= 1 && month <= 12 ? DateTime::DaysInMonth(kAnyYear, month) : 30;
}

std::string TimeDataManager::CountDown(int seconds) {
    // The sign is dropped, so a time that has passed counts up. llabs widens first, which gives
    // even the lowest int a positive counterpart.
    return Utils::FormatClock(std::llabs(seconds));
}

std::string TimeDataManager::CountDownByMinute(int seconds) {
    const std::string clock = CountDown(seconds);
    // Cuts through the first colon, so 01:02:05 would leave 02:05. Without a colon, npos + 1 wraps
    // to 0 and the whole text stays.
    return clock.substr(clock.find(':') + 1);
}

std::string TimeDataManager::GetTransTimeByCN(int seconds) {
    const engine::TimeSpan span(0, 0, seconds);
    // Parts that are zero are left out: 3605 seconds give "1小时5秒", and 0 seconds give an empty
    // text.
    const auto part = [](int amount, const char* unit) { return amount > 0 ? std::to_string(amount) + unit : ""; };
    return part(span.Days(), "天") + part(span.Hours(), "小时") + part(span.Minutes(), "分") +
           part(span.Seconds(), "秒");
}

void TimeDataManager::RecordTime(const std::string& key, const std::optional<std::string>& delta) {
    StoreTime(key, delta ? NowTime() + engine::TimeSpan::Parse(*delta) : NowTime());
}

void TimeDataManager::RecordTime(const std::string& key, int seconds) {
    StoreTime(key, NowTime().AddSeconds(seconds));
}

void TimeDataManager::RecordIOSTime(const std::string& key, const std::string& restoreTime,
                                    const std::optional<std::string>& delta) {
    // Without a delta, restoreTime is not read at all and the present time is stored.
    StoreTime(key, delta ? DateTime::Parse(restoreTime) + engine::TimeSpan::Parse(*delta) : NowTime());
}

DateTime TimeDataManager::GetRecordTime(const std::string& key) {
    return DateTime::TryParse(engine::Preferences::Get().GetString(key)).value_or(NowTime());
}

int TimeDataManager::GetDeltaTime(DateTime time1, DateTime time2) {
    return engine::TruncateToInt((time1 - time2).TotalSeconds());
}

int TimeDataManager::GetDeltaTime(const std::string& key, int defaultValue) {
    // Seconds still to go until the recorded time, negative once it has passed: 10 seconds after
    // RecordTime(key, 30) about 20 are left. HasKey is asked first because GetRecordTime answers
    // the present for a missing key, which would look like 0 seconds left.
    return engine::Preferences::Get().HasKey(key) ? GetDeltaTime(GetRecordTime(key), NowTime()) : defaultValue;
}

engine::Routine TimeDataManager::GetUrlString(std::string url, engine::Callback<std::string> onOver) {
    const engine::WebRequest request = engine::WebRequest::Get(url);
    AWAIT(request);
    onOver(request.Text());
}

void TimeDataManager::PauseTime() {
    // Only one scale is remembered, so each PauseTime needs its ResetTime before the next.
    _lastTimeScale = engine::Time::Scale();
    engine::Time::SetScale(0);
}

void TimeDataManager::ResetTime() {
    engine::Time::SetScale(_lastTimeScale);
}
