/*
 * Passes the game's calls on to the SDK classes behind this facade: mostly UZentiq, with payment,
 * gift, log and parameter calls going to their own classes. It keeps no data here; the listeners
 * are references to events that the other classes own. Calls through an Instance() need that
 * object to exist, while static calls do not go through one. Callbacks taken by value are moved
 * on, so the receiving class holds the caller's handler from then on.
 */
#include "game/sdk/USDKUtils.h"

#include "engine/services/Device.h"
#include "game/sdk/QVNSDK.h"
#include "game/sdk/UZentiq.h"
#include "game/sdk/gifts/UShowGiftsBoxManager.h"
#include "game/sdk/logs/ULogPage.h"
#include "game/sdk/pay/UPayment.h"
#include "game/sdk/pay/UPaymentSDK.h"
#include "game/tools/TarrowLog.h"

namespace USDKUtils {

// Tests for the editor alone; unlike ShowTipsOnTestChannel, a device on the test channel writes
// nothing.
void LogOnTestChannel(const std::string& logStr) {
    if (engine::Device::Get().isEditor) TarrowLog::Log(logStr);
}

void ShowTipsOnTestChannel(const std::string& tips) {
    if (engine::Device::Get().isEditor || UChannelID::IsTestChannel()) UZentiq::ShowAlertTip(tips);
}

std::string UChannelID::Current() {
    return UZentiq::getChannelID();
}

// Compares whole texts, so leading zeros count: "0000843" matches, but "843" does not. An empty
// list gives false.
bool UChannelID::IsAnyOf(std::initializer_list<std::string_view> ids) {
    return std::ranges::find(ids, Current()) != ids.end();
}

namespace UServerData {

// The four getters add nothing of their own; QVNSDK decides between remote config, package list
// and default.
bool GetServerParamB(const std::string& key, bool defaultVal) {
    return QVNSDK::GetServerParamB(key, defaultVal);
}
int GetServerParamI(const std::string& key, int defaultVal) {
    return QVNSDK::GetServerParamI(key, defaultVal);
}
float GetServerParamF(const std::string& key, float defaultVal) {
    return QVNSDK::GetServerParamF(key, defaultVal);
}
std::string GetServerParamS(const std::string& key, const std::string& defaultVal) {
    return QVNSDK::GetServerParamS(key, defaultVal);
}

}  // namespace UServerData

namespace UCommon {

bool IsHaveInternet() {
    return UZentiq::IsHaveInternet();
}
// Reads a field of the UZentiq object, so it cannot be called before that object exists.
engine::DateTime StartTime() {
    return UZentiq::Instance()->startTime;
}
std::string AboutText() {
    return UPaymentSDK::GetAbout();
}
std::string HelpText() {
    return UPaymentSDK::GetHelp();
}
// Goes through the payment object to its paySDK, so both must be in place before the call.
bool IsSpecialUser() {
    return UPayment::Instance()->paySDK->IsSpecialUser();
}
bool MonthlyStatus() {
    return UPaymentSDK::MonthlyStatus();
}
int TopChargePageId() {
    return ULogPageManager::Instance().TopPageId();
}
bool CanShowLottery() {
    return UZentiq::CanShowLottery();
}
bool UseValidateUI(bool isGift) {
    return UZentiq::UseValidateUI(isGift);
}
// Ownership is shared: the caller may drop its pointer after the call. SDKInit installs the game's
// texts here on its first frame.
void setLanguageInf(std::shared_ptr<const ULanguageInf> inf) {
    UZentiq::setLanguageInf(std::move(inf));
}
// The callback gets the success flag and the answer's text, and the flag must be tested before
// rewards are granted.
void GetCDKeyData(const std::string& cdKey, ResultCallback callback) {
    UZentiq::Instance()->GetCDKeyData(cdKey, std::move(callback));
}
// The SDK's name for these packs is the package list, the same term as in OnGotPackageListData.
void getPacksData(TextCallback callback) {
    UZentiq::Instance()->getPackageListData(std::move(callback));
}
// Returns an int and not a bool, so callers should not reduce it to yes or no without need.
int HasGiftToShow(int pageId) {
    return UShowGiftsBoxManager::Instance().HasGiftToShow(pageId);
}
// The callback is passed as a reference and not moved, so the caller's object stays usable.
void TryShowPushGift(int pageId, const IntCallback& callback) {
    UShowGiftsBoxManager::Instance().TryShow(pageId, callback);
}
void OpenKefu() {
    UZentiq::OpenKefu();
}
void OpenWebPage(const std::string& data, int linkType) {
    UZentiq::OpenWebPage(data, linkType);
}
void OpenOnlineChatRoom(int vipLevel) {
    UZentiq::OpenOnlineChatRoom(vipLevel);
}
void ShowSDKRank(int type) {
    UZentiq::ShowSDKRank(type);
}
void GameArchive(const std::string& data, ResultCallback callback) {
    UZentiq::Instance()->GameArchive(data, std::move(callback));
}
// The parameters stay the caller's and are passed by reference; only the callback is handed over.
void CallCommonMethod(const std::string& methodKey, const engine::Json& param, TextCallback callback) {
    UZentiq::Instance()->CallCommonMethod(methodKey, param, std::move(callback));
}
// The start comes before the end. Both have the same type, so a swap would compile.
void GetTotelPriceFromServer(engine::DateTime start, engine::DateTime end, TextCallback callback) {
    UZentiq::Instance()->GetTotelPriceFromServer(start, end, std::move(callback));
}
bool hasSDKPromotionData() {
    return UZentiq::hasSpreadData();
}
// The callback is dropped in this and the next two arena functions, so a caller must not wait for
// an answer. Only the function's name is passed on.
void getArenaList(const TextCallback& /*callback*/) {
    UZentiq::RefuseInEditor("getArenaList");
}
void getArenaRival(const TextCallback& /*callback*/) {
    UZentiq::RefuseInEditor("getArenaRival");
}
// The result is not sent anywhere from here: the rival and both scores are ignored.
void submitArenaResult(const std::string& /*rival_uid*/, bool /*is_win*/, int /*my_srore*/, int /*rival_score*/,
                       const TextCallback& /*callback*/) {
    UZentiq::RefuseInEditor("submitArenaResult");
}
bool isFormGameCenter() {
    return UZentiq::isFormGameCenter();
}
void launchGameCenter() {
    UZentiq::launchGameCenter();
}

}  // namespace UCommon

namespace UListeners {

// These are references and not copies, so a handler added under this name joins the very event
// that UZentiq raises.
engine::Event<>& OnGotPackageListData = UZentiq::OnGotPackageListData;
engine::Event<const std::string&>& OnGotServerRewardData = UZentiq::OnGotServerRewardData;
engine::Event<bool>& OnChannelLoginListener = UZentiq::OnChannelLoginListener;
// The two pay events belong to UPayment, not to UZentiq, but are bound in the same way.
engine::Event<bool, int>& OnPayTriggerEvent = UPayment::OnPayTriggerEvent;
engine::Event<bool, int, float, const std::optional<ULogData>&>& OnPayEvent = UPayment::OnPayEvent;

// The handler joins the event first and is then called if the start has already happened, so late
// subscribers do not miss it. It stays registered after that call.
void OnInit::Add(const engine::Callback<>& handler) {
    UZentiq::OnInit.Add(handler);
    if (UZentiq::isAlreadyInited()) handler();
}

// Ends the registration only; a call that Add has already made is not undone.
void OnInit::Remove(const engine::Callback<>& handler) {
    UZentiq::OnInit.Remove(handler);
}

}  // namespace UListeners

namespace ULogSender {

void SendStartGameLog() {
    ULogManager::SendStartGameLog();
}
void SendGameOverLog(bool isWin, int revieveCount, float distance, float score, int gameTimeSeconds,
                     int coinCollection) {
    ULogManager::SendGameOverLog(isWin, revieveCount, distance, score, gameTimeSeconds, coinCollection);
}
void SendPageLog(bool isPage, const std::string& from, const std::string& to, const std::string& mark) {
    ULogManager::SendPageLog(isPage, from, to, mark);
}
// Only the log entry is passed on. The caller has to take the coins or diamonds off the balance
// itself.
void sendConsumeLogWithoutUseUPay(int costCoinOrDiamondCount, int costItemId, const std::optional<ULogData>& data) {
    ULogManager::sendConsumeLog(costCoinOrDiamondCount, costItemId, data);
}
// All seven arguments are ints, so their order must be checked by hand at each call. They are
// passed on in the same order.
void send307ConsumeLog(int costType, int costForItem, int costCount, int costItemId, int countAfterCost,
                       int levelAfterCost, int pageId) {
    ULogManager::send307ConsumeLog(costType, costForItem, costCount, costItemId, countAfterCost, levelAfterCost,
                                   pageId);
}

// The mode and the role ids are texts between the numbers; the role ids arrive as one text,
// already joined by the caller.
void send307PlayLog(int result, int costItemId, int itemCostCount, const std::string& modeName, int diamondNumRemain,
                    const std::string& roleIds, int playerLevel, int gameTimeSeconds) {
    ULogManager::send307PlayLog(result, costItemId, itemCostCount, modeName, diamondNumRemain, roleIds, playerLevel,
                                gameTimeSeconds);
}

void send307ProductLog(int type, const std::string& items, int param1, int param2) {
    ULogManager::send307ProductLog(type, items, param1, param2);
}

}  // namespace ULogSender

namespace UUser {

std::string UID() {
    return UZentiq::UID();
}
std::string NickName() {
    return UZentiq::NickName();
}
bool IsNicknameMofifed() {
    return UZentiq::IsNicknameMofifed();
}
// Reports through the callback, so a return from this call does not mean that the name has
// changed.
void UpdateNickName(const std::string& nickName, const std::string& phoneNum, ResultCallback callback) {
    UZentiq::Instance()->UpdateNickName(nickName, phoneNum, std::move(callback));
}

}  // namespace UUser

namespace UMail {

// Needs the UZentiq object, unlike ShowMailDialog below, which is a static call.
void SetMailCountListener(IntCallback listener) {
    UZentiq::Instance()->SetMailCountListener(std::move(listener));
}
void ShowMailDialog(int linkType) {
    UZentiq::ShowMailDialog(linkType);
}
void getMailList(TextCallback callback) {
    UZentiq::Instance()->getMailList(std::move(callback));
}
// Takes a list, so a single mail is deleted with a list of one id.
void delMailList(const std::vector<int>& ids, TextCallback callback) {
    UZentiq::Instance()->delMail(ids, std::move(callback));
}

}  // namespace UMail

namespace UPhoneCard {

// The three card questions go to the same paySDK and need the payment object to exist.
bool IsCTCard() {
    return UPayment::Instance()->paySDK->IsCTCard();
}
bool IsCMCard() {
    return UPayment::Instance()->paySDK->IsCMCard();
}
bool IsCUCard() {
    return UPayment::Instance()->paySDK->IsCUCard();
}

}  // namespace UPhoneCard

}  // namespace USDKUtils
