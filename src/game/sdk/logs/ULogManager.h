#pragma once

#include <vector>

#include "engine/core/Entity.h"
#include "game/sdk/SdkCallbacks.h"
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

    // Entry points of the older log service, which this SDK no longer has.
    static void InitLog(ULogType /*logType*/) {}
    static void SendLog(ULogType /*logType*/) {}
    static void OnSendLogResult(const std::string& /*result*/) {}
    static void CallMethod(const std::string& /*methodName*/) {}
    static void CallMethod(const std::string& /*methodName*/, const std::string& /*param*/) {}
    static void CallMethod(const std::string& /*methodName*/, const std::string& /*param*/, TextCallback /*callback*/) {
    }
    static void send307PlayLog(int /*result*/, int /*costItemId*/, int /*itemCostCount*/,
                               const std::string& /*modeName*/, int /*diamondNumRemain*/,
                               const std::string& /*roleIds*/, int /*playerLevel*/, int /*gameTimeSeconds*/) {}
    static void send307ProductLog(int /*type*/, const std::string& /*items*/, int /*param1*/, int /*param2*/) {}

    /// Kept for records that this SDK never sends.
    std::map<std::string, std::string> logData;

private:
    void OnPayResult(bool result, int charId, float money, const std::optional<ULogData>& data);

    std::vector<int> logsFlag;
};
