/*
 * Composes complete event-log records from game values. Each sender fetches the platform's log,
 * opens a record of one kind, fills its fields, and sends it with the same kind. Several values
 * travel in fields named for something else, so read the setters here before relying on a field's
 * name. Level numbers are not passed in but read from the shared SDK state at the moment of
 * sending.
 */
#include "game/sdk/channels/statistics/LogSender.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "game/sdk/QVNSDKState.h"
#include "game/sdk/stores/QzvPayConfig.h"

namespace {

// Packs two values into one text field: item 205 gives "1_205" when isBuyItem is true and "4_205"
// when it is false.
std::string SpendingPurpose(bool isBuyItem, int itemIdFor) {
    return fmt::format("{}_{}", isBuyItem ? 1 : 4, itemIdFor);
}

int CurrentLevelForLog() {
    return QVNSDK::State().Inf().GetGameLevel(false);
}

int HighestLevelForLog() {
    return QVNSDK::State().Inf().GetGameLevel(true);
}

}  // namespace

void __LogSender::SendPlayLog(int code, int revieveCount, float distance, float score, int gameTimeSeconds,
                              int coinCollection) const {
    QVNSDKLOG::ILog& log = Log();
    log.InitLog(ULogType::死亡日志);
    // Score and distance lose their fraction, so 1520.9 is logged as 1520, while the -1 of a start
    // record stays -1.
    log.SetDeathScore(engine::TruncateToInt(score));
    log.SetDeathDistance(engine::TruncateToInt(distance));
    log.SetDeathRoadName(CurrentLevelForLog());
    log.SetDeathRevieveCount(revieveCount);
    log.SetDeathCoinCollection(coinCollection);
    log.SetDeathGameTime(gameTimeSeconds);
    log.SetDeathResult(code);
    log.SendLog(ULogType::死亡日志);
}

void __LogSender::SendConsumeLog(bool isBuyItem, int costCount, int coinOrDiamondId, int itemIdFor,
                                 int consumePath) const {
    QVNSDKLOG::ILog& log = Log();
    log.InitLog(ULogType::消费日志);
    // The hero id field carries the purpose of the spending, and the card number field below
    // carries coinOrDiamondId.
    log.SetConsumeHeroId(SpendingPurpose(isBuyItem, itemIdFor));
    log.SetConsumeCardNum(coinOrDiamondId);
    log.SetConsumeItemId(itemIdFor);
    log.SetConsumeDiamondNum(costCount);
    log.SetConsumePath(consumePath);
    log.SetConsumeMaxLevel(HighestLevelForLog());
    log.SendLog(ULogType::消费日志);
}

void __LogSender::SendPaymentLog(bool isBuyItem, int chargeId, int itemIdFor, int consumePath) const {
    // An exception is logged and goes no further, so the caller carries on. One thrown after
    // InitLog also skips SendLog.
    try {
        const auto item = QzvPayConfig::GetPayItem(chargeId);
        QVNSDKLOG::ILog& log = Log();
        log.InitLog(ULogType::计费日志);
        log.SetChargeId(chargeId);
        log.SetChargeHeroId(SpendingPurpose(isBuyItem, itemIdFor));
        // A charge missing from the configuration is still logged, with an amount of 0.
        log.SetChargeMoney(item ? item->chargeAmount : 0);
        log.SetChargeLevel(CurrentLevelForLog());
        log.SetChargePath(consumePath);
        log.SetChargeMaxLevel(HighestLevelForLog());
        log.SendLog(ULogType::计费日志);
    } catch (const std::exception& error) {
        engine::Log::Error("sendPaymentLog Exception ===={}", error.what());
    }
}

void __LogSender::SendPageLog(bool isPage, const std::string& from, const std::string& to,
                              const std::string& mark) const {
    QVNSDKLOG::ILog& log = Log();
    log.InitLog(ULogType::页面跳转日志);
    // The page type is 1 for a page and 2 for anything else.
    log.SetPageType(isPage ? 1 : 2);
    log.SetPageFrom(from);
    log.SetPageTo(to);
    log.SetPageRemark(mark);
    log.SendLog(ULogType::页面跳转日志);
}
