#pragma once

#include "game/sdk/channels/QVNControl.h"

/// The event-log channel: composes the four kinds of record that the game sends. `->` reaches the field setters.
/// The name is the one that the SDK's logging calls go by.
class __LogSender {  // NOLINT(bugprone-reserved-identifier)
public:
    static constexpr int StartOfPlay = -100;

    QVNSDKLOG::ILog* operator->() const { return &QVNSDKControl::QVNControl::getLogImpl(); }

    /// `code` is StartOfPlay, 1 for a win or 0 for a loss.
    void SendPlayLog(int code, int revieveCount, float distance, float score, int gameTimeSeconds,
                     int coinCollection) const;
    void SendStartGameLog() const { SendPlayLog(StartOfPlay, -1, -1, -1, 0, 0); }
    void SendConsumeLog(bool isBuyItem, int costCount, int coinOrDiamondId, int itemIdFor, int consumePath) const;
    void SendPaymentLog(bool isBuyItem, int chargeId, int itemIdFor, int consumePath) const;
    void SendPageLog(bool isPage, const std::string& from, const std::string& to, const std::string& mark) const;
};
