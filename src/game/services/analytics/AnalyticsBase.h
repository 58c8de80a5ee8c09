#pragma once

#include "game/app/singletons/AutoCreateSingleton.h"
#include "game/services/analytics/IAnalyticsLogger.h"

/// What an analytics front does whatever its events are: the session, the once-only events, and the reports of an
/// update and of a run that was killed.
class AnalyticsSession {
public:
    struct SaveTag {
        static constexpr const char* InstallVersion = "AnalyticsInstallVersion";
        static constexpr const char* SingleEvent = "AnalyticsSingleTimeEvent";
        static constexpr const char* AppForeground = "AnalyticsAppForeground";
    };

    virtual ~AnalyticsSession() = default;

    /// Made on first use.
    IAnalyticsLogger& Logger();
    AnalyticsTable BaseDictionary() const { return CreateBaseDictionary(); }
    std::string AppVersion() const { return RequestAppVersion(); }
    /// Once for each installation.
    void LogSingleTimeEvent(const std::string& uniqueId, const std::string& eventName,
                            const std::optional<AnalyticsTable>& eventParams);
    void CrashReportEvents();
    /// Rounds down to a multiple of `range`.
    static int Range(int totalValue, int range) { return totalValue - totalValue % range; }

protected:
    virtual AnalyticsTable CreateBaseDictionary() const = 0;
    virtual std::unique_ptr<IAnalyticsLogger> CreateLogger() const = 0;
    virtual std::string RequestApiKey() const = 0;
    virtual std::string RequestAppVersion() const = 0;
    virtual AnalyticsTable RequestCrashBreadcrumbs() const = 0;

    void OpenSession();
    void CloseSession();
    void SetSessionPaused(bool paused);
    void ReportABTestGroup(const std::string& name, int group);

private:
    std::unique_ptr<IAnalyticsLogger> _logger;
};

/// The component on which a game builds its analytics front.
template <class T>
class AnalyticsBase : public Framework::AutoCreateManager<T>, public AnalyticsSession {
public:
    /// -1 is a test that is not assigned.
    static void SetABTestGroup(const std::string& name, int group) {
        AnalyticsBase::Instance()->ReportABTestGroup(name, group);
    }

protected:
    void OnWake() override {
        Framework::AutoCreateManager<T>::OnWake();
        OpenSession();
    }
    void OnDestroy() override { CloseSession(); }
    void OnApplicationPause(bool paused) override { SetSessionPaused(paused); }
};
