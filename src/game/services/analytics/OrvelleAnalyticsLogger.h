#pragma once

#include "engine/services/JavaBridge.h"
#include "game/services/analytics/IAnalyticsLogger.h"

/// The logger over the analytics client's Java class. Until a session has been started it sends nothing.
/// The client has no timed events: asking for one throws std::logic_error.
class OrvelleAnalyticsLogger : public IAnalyticsLogger {
public:
    void EndSession() override { Send("close"); }
    void EndTimedEvent(const std::string& eventId) override;
    void LogEvent(const std::string& eventId, bool timed) override;
    void LogEvent(const std::string& eventId, const AnalyticsTable& parameters, bool timed) override;
    void PauseSession() override { Send("close"); }
    void PurchaseItemWithValue(const std::string& itemId, const std::string& value,
                               const std::string& currencyCode) override;
    void ResumeSession() override { Send("open"); }
    void SetUserAttributes(const AnalyticsTable& attributes) override;
    /// The client has its key built in, so `apiKey` goes nowhere.
    void StartSession(const std::string& apiKey, bool isFirstSession) override;
    bool IsSmart() const override { return false; }

private:
    static void Send(const std::string& method, const engine::JavaArgs& args = {});

    static inline engine::JavaHandle _client;
};
