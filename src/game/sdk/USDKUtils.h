#pragma once

#include <map>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "game/sdk/pay/UPay.h"
#include "game/sdk/ranks/URank.h"

class ULanguageInf;
enum class UGameChannel;
namespace engine {
class Json;
}

/// The game's one way to the publisher's SDK layer, a section for each service. Purchases are in pay/UPay.h.
namespace USDKUtils {

/// The build's distribution channel.
inline UGameChannel curChannel{};

/// Writes in the editor only.
void LogOnTestChannel(const std::string& logStr);
/// Shows in the editor and on the test channel only.
void ShowTipsOnTestChannel(const std::string& tips);

namespace UChannelID {

std::string Current();
bool IsAnyOf(std::initializer_list<std::string_view> ids);

inline bool IsTestChannel() {
    return IsAnyOf({"999999"});
}
inline bool IsQihoo() {
    return IsAnyOf({"0000843"});
}
inline bool IsBaidu() {
    return IsAnyOf({"0001214", "0002150", "0000700"});
}
inline bool IsOppo() {
    return IsAnyOf({"0002275", "0001142"});
}
inline bool IsCM() {
    return IsAnyOf({"1000000"});
}
inline bool IsCMMM() {
    return IsAnyOf({"0001582"});
}
inline bool IsCU() {
    return IsAnyOf({"2000000"});
}
inline bool IsCT() {
    return IsAnyOf({"0002160", "3000000"});
}
inline bool Is4399() {
    return IsAnyOf({"0001062"});
}
inline bool IsHuawei() {
    return IsAnyOf({"0000699"});
}
inline bool IsVIVO() {
    return IsAnyOf({"0002427"});
}
inline bool IsPPS() {
    return IsAnyOf({"0002195", "0002196", "0002197", "0002341", "0002343"});
}
inline bool IsAliOS() {
    return IsAnyOf({"0002490"});
}
inline bool IsOperators() {
    return IsCT() || IsCM() || IsCMMM() || IsCU();
}

}  // namespace UChannelID

namespace UServerData {

inline bool isNeedCurrencyConfirm = false;
inline bool isOpenChannelIcon = false;
/// The last accepted package list and its parameters, for inspection only.
inline std::string serverControlData;
inline std::map<std::string, std::string> serverDynamicData;

bool GetServerParamB(const std::string& key, bool defaultVal);
int GetServerParamI(const std::string& key, int defaultVal);
float GetServerParamF(const std::string& key, float defaultVal);
std::string GetServerParamS(const std::string& key, const std::string& defaultVal);

}  // namespace UServerData

namespace UCommon {

bool IsHaveInternet();
engine::DateTime StartTime();
std::string AboutText();
std::string HelpText();
bool IsSpecialUser();
bool MonthlyStatus();
int TopChargePageId();
bool CanShowLottery();
bool UseValidateUI(bool isGift = false);
void setLanguageInf(std::shared_ptr<const ULanguageInf> inf);
/// On success the caller grants the rewards in the answer.
void GetCDKeyData(const std::string& cdKey, ResultCallback callback);
void getPacksData(TextCallback callback);
int HasGiftToShow(int pageId);
void TryShowPushGift(int pageId, const IntCallback& callback);

// These do something in the editor at most.
void OpenKefu();
void OpenWebPage(const std::string& data, int linkType);
void OpenOnlineChatRoom(int vipLevel);
void ShowSDKRank(int type);
void GameArchive(const std::string& data, ResultCallback callback);
void CallCommonMethod(const std::string& methodKey, const engine::Json& param, TextCallback callback);
void GetTotelPriceFromServer(engine::DateTime start, engine::DateTime end, TextCallback callback);
bool hasSDKPromotionData();
void getArenaList(const TextCallback& callback);
void getArenaRival(const TextCallback& callback);
void submitArenaResult(const std::string& rival_uid, bool is_win, int my_srore, int rival_score,
                       const TextCallback& callback);
bool isFormGameCenter();
void launchGameCenter();

// This publisher has none of these services.
inline bool HaveMoreGame() {
    return false;
}
inline bool IsMusicOpen() {
    return true;
}
inline void StartMoreGame() {}
inline void InitOperator() {}
inline void SetMobileNet(bool /*isOpen*/) {}
inline void ShowStartAdBuy(int /*position*/) {}
inline void GetAdPage() {}
inline bool ShowActivityPage(bool /*autoAlertTip*/) {
    return true;
}
inline void showSDKPromotionDialog(const BoolCallback& callback) {
    callback(true);
}
inline void GetClipboardContent(const TextCallback& callback) {
    callback("");
}
inline void CopyMessageToClipboard(const std::string& /*message*/) {}
inline void jumpUserprivacyPage() {}
inline void jumpUserServerPage() {}

}  // namespace UCommon

namespace UListeners {

extern engine::Event<>& OnGotPackageListData;
extern engine::Event<const std::string&>& OnGotServerRewardData;
extern engine::Event<bool>& OnChannelLoginListener;
/// A real-money charge starts (true) or ends (false), with its id.
extern engine::Event<bool, int>& OnPayTriggerEvent;
/// A real-money charge has ended: paid, charge id, money, record.
extern engine::Event<bool, int, float, const std::optional<ULogData>&>& OnPayEvent;

/// The SDK layer has started. A handler that is added afterwards is called at once.
struct OnInit {
    static void Add(const engine::Callback<>& handler);
    static void Remove(const engine::Callback<>& handler);
};

}  // namespace UListeners

namespace ULogSender {

void SendStartGameLog();
void SendGameOverLog(bool isWin, int revieveCount, float distance, float score, int gameTimeSeconds,
                     int coinCollection);
void SendPageLog(bool isPage, const std::string& from, const std::string& to, const std::string& mark);
/// For a spending of coins or diamonds that the game settles itself.
void sendConsumeLogWithoutUseUPay(int costCoinOrDiamondCount, int costItemId, const std::optional<ULogData>& data);
void send307ConsumeLog(int costType, int costForItem, int costCount, int costItemId, int countAfterCost,
                       int levelAfterCost, int pageId);
void send307PlayLog(int result, int costItemId, int itemCostCount, const std::string& modeName, int diamondNumRemain,
                    const std::string& roleIds, int playerLevel, int gameTimeSeconds);
void send307ProductLog(int type, const std::string& items, int param1, int param2);

}  // namespace ULogSender

namespace UUser {

std::string UID();
std::string NickName();
bool IsNicknameMofifed();
void UpdateNickName(const std::string& nickName, const std::string& phoneNum, ResultCallback callback);

}  // namespace UUser

namespace UMail {

void SetMailCountListener(IntCallback listener);
void ShowMailDialog(int linkType);
void getMailList(TextCallback callback);
void delMailList(const std::vector<int>& ids, TextCallback callback);

}  // namespace UMail

namespace UPhoneCard {

bool IsCTCard();
bool IsCMCard();
bool IsCUCard();

}  // namespace UPhoneCard

/// This publisher has no sharing service.
namespace UShare {

inline void shareToQQ(const std::string& /*qqAppId*/, const std::string& /*title*/, const std::string& /*message*/,
                      const std::string& /*summary*/, const std::string& /*imgUrl*/) {}
inline void shareToWXFriend(const std::string& /*message*/, const std::string& /*summary*/) {}
inline void shareToWXTimeLine(const std::string& /*message*/, const std::string& /*summary*/) {}
inline void shareImageToWX(const std::string& /*imagePath*/) {}
inline void getInviteInfo(const TextCallback& callback) {
    callback("");
}
inline void submitShareResult(const std::string& /*firentInviteCode*/, const TextCallback& callback) {
    callback("");
}

}  // namespace UShare

using URankManager = URank;

}  // namespace USDKUtils

namespace UShareModule = USDKUtils::UShare;
