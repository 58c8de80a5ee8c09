/*
 * Turns game events into the SDK's play, consume and page logs. Initialize asks for the log flags
 * and subscribes to payment results, while spent currency comes in through OnItemCountChangeEvt
 * and goes on to sendConsumeLog. Play logs and those of sendConsumeLog are dropped without
 * internet. Incomplete log data is reported as an error but does not stop a consume log.
 */
#include "game/sdk/logs/ULogManager.h"

#include "game/sdk/QVNSDKState.h"
#include "game/sdk/UZentiq.h"
#include "game/sdk/pay/UPayment.h"
#include "game/tools/JsonText.h"
#include "game/tools/TarrowLog.h"
#include "game/tools/UInnerDataManager.h"

void ULogManager::Initialize() {
    UZentiq::Instance()->initLogFlag({this, &ULogManager::onGotInitLog});
    UPayment::OnPayEvent.Add(this, &ULogManager::OnPayResult);
}

void ULogManager::onGotInitLog(const std::string& data) {
    const engine::Json answer = JsonText::ParseObject(data);
    const engine::Json* flags = answer.Find("data");
    if (JsonText::Of(answer, "status") != "1" || !flags || !flags->IsArray()) return;
    // Cleared only once the answer has passed the tests, so a failed answer leaves the former
    // flags in force.
    logsFlag.clear();
    // An unreadable flag becomes 0 instead of being skipped, because IsLogOn finds a flag by its
    // position.
    for (const std::string& flag : JsonText::ItemsOf(*flags)) logsFlag.push_back(engine::TryParseInt(flag).value_or(0));
}

bool ULogManager::IsLogOn(ULogType logType) const {
    // Log types count from 1, so type 3 reads logsFlag[2]. A type of 0 wraps round to the largest
    // index and fails the bounds test, as does every type before the flags have arrived.
    const std::size_t index = static_cast<std::size_t>(logType) - 1;
    return index < logsFlag.size() && logsFlag[index] == 1;
}

void ULogManager::SendStartGameLog() {
    SendPlayLog(__LogSender::StartOfPlay, -1, -1, -1, 0, 0);
}

void ULogManager::SendGameOverLog(bool isWin, int revieveCount, float distance, float score, int gameTimeSeconds,
                                  int coinCollection) {
    SendPlayLog(isWin ? 1 : 0, revieveCount, distance, score, gameTimeSeconds, coinCollection);
}

void ULogManager::SendPlayLog(int code, int revieveCount, float distance, float score, int gameTimeSeconds,
                              int coinCollection) {
    if (!UZentiq::IsHaveInternet()) return;
    // The code is 1 for a win, 0 for a loss or StartOfPlay, which must stay different from both.
    // It is tested first, or a start would be logged as the end of a game.
    if (code == __LogSender::StartOfPlay) return QVNSDK::SendStartGameLog();
    QVNSDK::SendGameOverLog(code > 0, revieveCount, distance, score, gameTimeSeconds, coinCollection);
}

void ULogManager::sendConsumeLog(int costCoinOrDiamondCount, int costItemId, const std::optional<ULogData>& data) {
    if (!UZentiq::IsHaveInternet()) return;
    if (ULogData::IsNullOrEmpty(data)) {
        TarrowLog::Error(fmt::format("调用消费 {}个{} 的日志数据不规范，请检查输出LOG", costCoinOrDiamondCount,
                                     UInnerDataManager::GetItemName(costItemId)));
    }
    // Missing data becomes a record with -1 for type and item, so the spending is still logged. As
    // -1 is below 1, Get fills in the page on top.
    const ULogData record = data.value_or(ULogData::Get(-1, -1, -1, -1));
    QVNSDK::SendConsumeLog(record.IsPurchase(), costCoinOrDiamondCount, costItemId, record.forItemId, record.pageName);
}

void ULogManager::sendPaymentLog(int chargeId, const std::optional<ULogData>& data) {
    if (UZentiq::IsHaveInternet() && ULogData::IsNullOrEmpty(data))
        TarrowLog::Error(fmt::format("调用计费点{} 的日志数据不规范，请检查输出LOG", chargeId));
}

void ULogManager::OnPayResult(bool result, int charId, float /*money*/, const std::optional<ULogData>& data) {
    // The data of a failed charge is not checked.
    if (result) sendPaymentLog(charId, data);
}

void ULogManager::OnItemCountChangeEvt(int itemId, int changeNum, const std::optional<ULogData>& data) {
    const bool isCurrency = itemId == UConstants::DIAMOND_ID || itemId == UConstants::COIN_ID;
    // Spending 30 coins arrives as -30 and is logged as a cost of 30. Gains and other items send
    // nothing.
    if (isCurrency && changeNum < 0) sendConsumeLog(-changeNum, itemId, data);
}

void ULogManager::SendPageLog(bool isPage, const std::string& from, const std::string& to, const std::string& mark) {
    TarrowLog::Log("发送界面跳转日志 ： " + from + "__" + to + "__" + mark);
    QVNSDK::SendPageLog(isPage, from, to, mark);
}

void ULogManager::send307ConsumeLog(int costType, int costForItem, int costCount, int costItemId,
                                    int /*countAfterCost*/, int /*levelAfterCost*/, int pageId) {
    // Only buying is told apart here: 1 gives true, while 4 for upgrading gives false like any
    // other type.
    QVNSDK::SendConsumeLog(costType == static_cast<int>(UPayReason::购买物品), costCount, costItemId, costForItem,
                           pageId);
}

std::string ULogManager::GetData(const std::optional<ULogData>& data) {
    // A purchase for item 12 gives "1_12". Absent data keeps the same two-part form, so both can
    // be split at "_".
    return data ? fmt::format("{}_{}", data->type, data->forItemId) : "-1_-1";
}
