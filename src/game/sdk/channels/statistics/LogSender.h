/*
 * Gives the game one object through which to write event-log records. It holds no data: each call
 * asks QVNControl for the current platform log and passes the value on, which is why the methods
 * can be const. The senders open, fill and send a whole record by themselves. The single-field
 * setters only forward, and there is no forwarder here for opening or sending a record, so a
 * setter alone sends nothing.
 */
#pragma once

#include "game/sdk/SdkCallbacks.h"
#include "game/sdk/channels/QVNControl.h"

/// The event-log channel: composes the four kinds of record that the game sends, and passes single fields on to the
/// platform's log. The name is the one that the SDK's logging calls go by.
class __LogSender {  // NOLINT(bugprone-reserved-identifier)
public:
    // Shares the result field with 1 and 0, so it has to stay different from both.
    static constexpr int StartOfPlay = -100;

    // Has to come before any record is sent, because the Java log loads its class in Init.
    void Init() const { Log().Init(); }

    // The setters from here on change one field of the log and leave the others as they are.
    // SendPlayLog, SendConsumeLog, SendPaymentLog and SendPageLog set their own fields after
    // opening the record, so they do not need these.
    void SetDeathScore(int value) const { Log().SetDeathScore(value); }
    void SetDeathDistance(int value) const { Log().SetDeathDistance(value); }
    void SetDeathRoadName(int value) const { Log().SetDeathRoadName(value); }
    void SetDeathRevieveCount(int value) const { Log().SetDeathRevieveCount(value); }
    void SetDeathItemCosts(const std::string& value) const { Log().SetDeathItemCosts(value); }
    void SetDeathDiamondNum(int value) const { Log().SetDeathDiamondNum(value); }
    void SetDeathResult(int value) const { Log().SetDeathResult(value); }
    void SetDeathItems(const std::string& value) const { Log().SetDeathItems(value); }
    void SetDeathGameStar(int value) const { Log().SetDeathGameStar(value); }
    void SetDeathCoinCollection(int value) const { Log().SetDeathCoinCollection(value); }
    void SetDeathGameTime(int value) const { Log().SetDeathGameTime(value); }
    void SetDeathPath(int value) const { Log().SetDeathPath(value); }
    void SetDeathHeroId(const std::string& value) const { Log().SetDeathHeroId(value); }
    void SetConsumeItemId(int value) const { Log().SetConsumeItemId(value); }
    /// The consume record carries no distance.
    void SetConsumeDistance(int /*value*/) const {}
    void SetConsumeMaxLevel(int value) const { Log().SetConsumeMaxLevel(value); }
    void SetConsumeCardNum(int value) const { Log().SetConsumeCardNum(value); }
    void SetConsumeDiamondNum(int value) const { Log().SetConsumeDiamondNum(value); }
    void SetConsumePath(int value) const { Log().SetConsumePath(value); }
    void SetConsumeHeroId(const std::string& value) const { Log().SetConsumeHeroId(value); }
    void SetChargeMoney(float value) const { Log().SetChargeMoney(value); }
    void SetChargeMaxLevel(int value) const { Log().SetChargeMaxLevel(value); }
    void SetChargeId(int value) const { Log().SetChargeId(value); }
    void SetChargeLevel(int value) const { Log().SetChargeLevel(value); }
    void SetChargePath(int value) const { Log().SetChargePath(value); }
    void SetChargeHeroId(const std::string& value) const { Log().SetChargeHeroId(value); }
    void SetPageType(int value) const { Log().SetPageType(value); }
    void SetPageFrom(const std::string& value) const { Log().SetPageFrom(value); }
    void SetPageTo(const std::string& value) const { Log().SetPageTo(value); }
    void SetPageRemark(const std::string& value) const { Log().SetPageRemark(value); }

    /// `code` is StartOfPlay, 1 for a win or 0 for a loss.
    void SendPlayLog(int code, int revieveCount, float distance, float score, int gameTimeSeconds,
                     int coinCollection) const;
    // A start is a play record with no results yet: -1 for revive count, distance and score, 0 for
    // time and coins, and -100 as the result.
    void SendStartGameLog() const { SendPlayLog(StartOfPlay, -1, -1, -1, 0, 0); }
    // Closes the play that SendStartGameLog announced. Both use the same kind of record, so only
    // the result tells them apart: -100 at the start, then 1 or 0.
    void SendGameOverLog(bool isWin, int revieveCount, float distance, float score, int gameTimeSeconds,
                         int coinCollection) const {
        SendPlayLog(isWin ? 1 : 0, revieveCount, distance, score, gameTimeSeconds, coinCollection);
    }
    // `costCount` is the amount spent and `coinOrDiamondId` says in what. `isBuyItem` and
    // `itemIdFor` are joined into one text, such as "1_205", and the item id is also sent by
    // itself.
    void SendConsumeLog(bool isBuyItem, int costCount, int coinOrDiamondId, int itemIdFor, int consumePath) const;
    // Looks up the price by `chargeId`, so the caller does not pass an amount.
    void SendPaymentLog(bool isBuyItem, int chargeId, int itemIdFor, int consumePath) const;
    void SendPageLog(bool isPage, const std::string& from, const std::string& to, const std::string& mark) const;
    /// The page log of an older SDK: sends nothing.
    void SendPageLog(int /*logType*/, const std::string& /*data*/, const TextCallback& /*callback*/) const {}

private:
    // Fetched on each call and not stored, so a log set up or replaced in QVNControl later is
    // picked up without touching this class.
    static QVNSDKLOG::ILog& Log() { return QVNSDKControl::QVNControl::getLogImpl(); }
};
