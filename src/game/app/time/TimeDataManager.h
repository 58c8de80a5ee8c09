#pragma once

#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

NAMED_ENUM(TimeData, DayOfYear, DayOfWeek, Month, Day, Hour, Minute, Second, MilliSecond);

/// The server game clock: the publisher's local time, carried forward by real time. The monthly card, the certificate
/// and the arena's season go by it. Until it is set it runs on from the device's local time and raises nothing.
class TimeDataManager : public engine::Component {
public:
    static void Reflect(engine::Type<TimeDataManager>& type);

    /// Once for each new day, week (from Sunday) and month, also across restarts.
    static inline engine::Event<> dayAction;
    static inline engine::Event<> weekAction;
    static inline engine::Event<> monthAction;

    static engine::Ref<TimeDataManager> Instance() { return _instance; }
    /// The clock has been set.
    static bool isServerTime() { return _instance && _instance->_isSet; }
    static engine::DateTime NowTime();
    void SetNowTime(engine::DateTime time);
    /// Nothing to open.
    void OpenSDK() {}

    /// What the last roll-overs stored.
    static std::string TodayDate();
    static int WeekIndexByYear();
    static int MonthByYear();
    /// The Monday of that week.
    static engine::DateTime StartDateWeek();
    static int GetTotalGameDay();
    float TodayTotalGameTime() const { return _todayTotalGameTime; }

    /// Changes on Sundays.
    static int GetWeekOnYear(engine::DateTime date);
    /// -1 for an unknown part.
    static int GetNowTime(TimeData part);
    static int GetMaxDaysInMonth(int month, int year);
    /// "01:02:05", "02:05" and "1天1小时1分1秒".
    static std::string CountDown(int seconds);
    static std::string CountDownByMinute(int seconds);
    static std::string GetTransTimeByCN(int seconds);

    /// Times kept in the plain preferences. `delta` is a duration's text.
    static void RecordTime(const std::string& key, const std::optional<std::string>& delta = {});
    static void RecordTime(const std::string& key, int seconds);
    static void RecordIOSTime(const std::string& key, const std::string& restoreTime,
                              const std::optional<std::string>& delta);
    /// Now, when nothing readable is recorded.
    static engine::DateTime GetRecordTime(const std::string& key);
    /// Whole seconds from `time2` to `time1`, or from now to the recorded time.
    static int GetDeltaTime(engine::DateTime time1, engine::DateTime time2);
    static int GetDeltaTime(const std::string& key, int defaultValue);

    engine::Routine GetUrlString(std::string url, engine::Callback<std::string> onOver);
    void PauseTime();
    void ResetTime();

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    static constexpr float SecondsBetweenRequests = 20;

    void GetServerData();
    void GetServerTime();
    void CountGameDay();
    void CheckDay();
    void CheckWeek();
    void CheckMonth();

    static inline engine::Ref<TimeDataManager> _instance;

    bool useLocalTime = false;

    bool _isSet = false;
    engine::DateTime _serverTime;
    double _serverTimeSetAt = 0;
    /// Copies of what is stored, which the checks compare with on every frame.
    std::string _todayDate;
    int _weekIndexByYear = 0;
    int _monthByYear = 0;
    float _todayTotalGameTime = 0;
    float _waitTime = SecondsBetweenRequests;
    /// Once in a process, so a restarted game does not set the arena up again.
    static inline bool yetTips = false;
    float _lastTimeScale = 1;
};
