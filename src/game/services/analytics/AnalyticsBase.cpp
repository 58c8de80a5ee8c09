/*
 * Runs the analytics session on flags kept in Preferences, which carry over from one run to the
 * next. OpenSession starts the logger, reports a version change, stores the current version and
 * then lets CrashReportEvents judge how the last run ended. Pausing and resuming update the
 * foreground flag that this judgement reads, and a once-only event leaves a flag under its own
 * key.
 */
#include "game/services/analytics/AnalyticsBase.h"

#include "engine/services/Device.h"
#include "engine/services/Preferences.h"

namespace {

void StoreAnalyticsFlag(const std::string& key, bool value) {
    engine::Preferences::Get().SetInt(key, value ? 1 : 0);
    engine::Preferences::Get().Save();
}

}  // namespace

IAnalyticsLogger& AnalyticsSession::Logger() {
    if (!_logger) _logger = CreateLogger();
    return *_logger;
}

void AnalyticsSession::OpenSession() {
    engine::Preferences& preferences = engine::Preferences::Get();
    // Read before the current version overwrites it below. An empty value marks a first launch,
    // for which no update is reported.
    const std::string lastVersion = preferences.GetString(SaveTag::InstallVersion);
    Logger().StartSession(RequestApiKey(), lastVersion.empty());
    if (!lastVersion.empty() && lastVersion != AppVersion()) {
        AnalyticsTable table = BaseDictionary();
        table.Set("OldVersion", lastVersion);
        Logger().LogEvent("AppUpdate", table, false);
    }
    preferences.SetString(SaveTag::InstallVersion, AppVersion());
    CrashReportEvents();
}

void AnalyticsSession::CloseSession() {
    // Uses the field, since Logger() would create a logger only to end it.
    if (_logger) _logger->EndSession();
}

void AnalyticsSession::CrashReportEvents() {
    // Nonzero means the last run was in the foreground when it ended, so the check has to come
    // before the flag is set for this run.
    if (engine::Preferences::Get().GetInt(SaveTag::AppForeground) != 0) {
        AnalyticsTable table = BaseDictionary();
        table.Set("SystemMemorySize", std::to_string(engine::Device::Get().systemMemoryMegabytes));
        for (const auto& [key, value] : RequestCrashBreadcrumbs()) table.Set(key, value);
        Logger().LogEvent("AppWasKilled", table, false);
    }
    StoreAnalyticsFlag(SaveTag::AppForeground, true);
}

void AnalyticsSession::SetSessionPaused(bool paused) {
    paused ? Logger().PauseSession() : Logger().ResumeSession();
    StoreAnalyticsFlag(SaveTag::AppForeground, !paused);
}

void AnalyticsSession::LogSingleTimeEvent(const std::string& uniqueId, const std::string& eventName,
                                          const std::optional<AnalyticsTable>& eventParams) {
    const std::string key = SaveTag::SingleEvent + uniqueId;
    if (engine::Preferences::Get().GetInt(key) == 1) return;
    eventParams ? Logger().LogEvent(eventName, *eventParams, false) : Logger().LogEvent(eventName, false);
    // Set after the event is logged, so a run that ends in between logs it again next time.
    StoreAnalyticsFlag(key, true);
}

void AnalyticsSession::ReportABTestGroup(const std::string& name, int group) {
    const std::string attribute = "ABTest_" + name;
    // With the name "Shop", group 2 sets ABTest_Shop to "2" and logs ABTest_Shop_2 once; -1 blanks
    // the attribute and logs no event.
    Logger().SetUserAttributes({{attribute, group == -1 ? "" : std::to_string(group)}});
    const std::string id = attribute + "_" + std::to_string(group);
    if (group != -1) LogSingleTimeEvent(id, id, std::nullopt);
}
