#pragma once

#include <vector>

#include "engine/core/Entity.h"
#include "game/sdk/channels/statistics/ILog.h"
#include "game/sdk/logs/ULogData.h"

/// Turns play, consume and page events into records for the publisher. Offline, play and consume records are dropped.
class ULogManager : public engine::Entity {
public:
    void Initialize();
    bool IsLogOn(ULogType logType) const;
    void onGotInitLog(const std::string& data);

    static void SendStartGameLog();
    static void SendGameOverLog(bool isWin, int revieveCount, float distance, float score, int gameTimeSeconds,
                                int coinCollection);
    static void SendPlayLog(int code, int revieveCount, float distance, float score, int gameTimeSeconds,
                            int coinCollection);
    static void sendConsumeLog(int costCoinOrDiamondCount, int costItemId, const std::optional<ULogData>& data);
    /// Only checks the record: the payment channel logs charges itself.
    static void sendPaymentLog(int chargeId, const std::optional<ULogData>& data);
    static void SendPageLog(bool isPage, const std::string& from, const std::string& to, const std::string& mark);
    static void send307ConsumeLog(int costType, int costForItem, int costCount, int costItemId, int countAfterCost,
                                  int levelAfterCost, int pageId);
    static void OnItemCountChangeEvt(int itemId, int changeNum, const std::optional<ULogData>& data);
    static std::string GetData(const std::optional<ULogData>& data);

private:
    void OnPayResult(bool result, int charId, float money, const std::optional<ULogData>& data);

    std::vector<int> logsFlag;
};
