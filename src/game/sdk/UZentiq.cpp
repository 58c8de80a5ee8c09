/*
 * Starts the publisher's SDK and turns the package list it sends into the game's switches. initSDK
 * runs initAPI, which subscribes to the list before the SDK starts; on a device the list arrives
 * through that event, while in the editor getPackageListData posts for it and the answer comes
 * back by method name. Both ways end in onGotPackageListData, which stores the parameters, reads
 * the switches, then tells the listeners and the kept callback. Reflect ties message names to
 * methods, and a callback object answers what the SDK asks of the game.
 */
#include "game/sdk/UZentiq.h"

#include "engine/render/Screen.h"
#include "engine/scene/Reflect.h"
#include "engine/services/Device.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/sdk/QVNSDKState.h"
#include "game/sdk/USDKUtils.h"
#include "game/sdk/answers/AnswerObjects.h"
#include "game/sdk/linker/USDKLinker.h"
#include "game/sdk/linker/USDKManager.h"
#include "game/sdk/logs/UUILogCollect.h"
#include "game/tools/JsonText.h"
#include "game/tools/TarrowLog.h"
#include "game/tools/UInnerDataManager.h"
#include "game/tools/UPanelManager.h"

REGISTER_TYPE(UZentiq);

namespace {

/// Routes what the SDK pushes back into the bridge.
class QVNSDKCallbackImpl : public SDKCallback {
public:
    // The pushed count is ignored: the bridge reads the unread number itself and passes that to
    // its mail listener.
    void OnMailCountChanged(int /*count*/) override { UZentiq::Instance()->GetNeverReadMailNum(); }
    void UseUIMode(int /*modeId*/) override {}
    // Only the raw text goes on to the bridge; the items already parsed from it are not used here.
    void OnGotServerData(const std::string& data, const std::vector<GRewardItem>& /*items*/) override {
        UZentiq::Instance()->giveUserReward(data);
    }
    std::string GetUserData() override { return UInnerDataManager::PakcageData(); }
    void JumpPage(const std::string& /*data*/) override {}
    int GetMaxScore() override { return URank::highestDistance; }
    int GetGameLevel(bool isMax) override {
        return isMax ? UInnerDataManager::MaxLevel() : UInnerDataManager::CurrentLevel();
    }
    void ShowTips(const std::string& tip) override { UZentiq::ShowAlertTip(tip); }
};

// Makes one plain function per callback field, so that Reflect can bind a message straight to a
// field. The field is not cleared after the call, so a repeated answer calls the same callback
// again.
template <TextCallback UZentiq::*Kept>
void AnswerKeptCallback(UZentiq& bridge, const std::string& data) {
    (bridge.*Kept)(data);
}

// Takes no text from the message: its arrival alone counts as a successful login.
void ReportChannelLogin(UZentiq& bridge) {
    bridge.OnChannelLoginResult(true);
}

}  // namespace

// The strings are the names that senders use, so they must stay as they are even if a C++ method
// is renamed. getPackageListData, for one, passes "onGotPackageListData" as text. Several names
// may share a handler, as "addUserItem" and "AddItem" do.
void UZentiq::Reflect(engine::Type<UZentiq>& type) {
    type.Method("onGotPackageListData", &UZentiq::onGotPackageListData)
        .Method("IsNameOK", &UZentiq::IsNameOK)
        .Method("addUserItem", &UZentiq::giveUserReward)
        .Method("AddItem", &UZentiq::giveUserReward)
        .Method("reduceUserItems", &UZentiq::reduceUserItems)
        .Method("discount", &UZentiq::discount)
        .Method("CallCommonMethodCallback", &UZentiq::CallCommonMethodCallback)
        .Method("LeShiLoginStatus", &UZentiq::LeShiLoginStatus)
        .Method("LoginQHSuccess", ReportChannelLogin)
        .Method("LoginAZSuccess", ReportChannelLogin)
        .Method("OnGameArchiveResult", &UZentiq::OnGameArchiveResult)
        .Method("OnGetMailResult", AnswerKeptCallback<&UZentiq::OnGetMailResultCallback>)
        .Method("OnDelMailResultCallback", AnswerKeptCallback<&UZentiq::mDelMailCallback>)
        .Method("OnGotTotelPriceFromServer", AnswerKeptCallback<&UZentiq::mOnGotTotelPriceFromServerCB>)
        .Method("OnGotRankInfo", AnswerKeptCallback<&UZentiq::OnGotRankDataCB>)
        .Method("onGotInitLog", AnswerKeptCallback<&UZentiq::initLogFlagCallback>)
        .Method("OnCheckHeartResult", AnswerKeptCallback<&UZentiq::OnCheckHeartResultCallback>);
}

void UZentiq::initSDK() {
    const bool isEditor = engine::Device::Get().isEditor;
    engine::Log::Error("UZentiq.initSDK isGPGame:{}", engine::ToText(USDKLinker::Instance()->isGPGame));
    // A first value for the editor; ReadSwitches replaces it once a list brings a readable
    // "datetimes".
    if (isEditor) startTime = engine::DateTime::Now();
    initAPI();
    URank::Initialize();
    logSender.Initialize();
    getPackageListData();
    // Must follow initAPI, since getChannelID may have to ask the SDK's user. Elsewhere no
    // collector is made here, which is why onGotPackageListData checks for one before setting its
    // flag.
    if (isEditor || getChannelID() == "9999999") CreateAnswerObject<UUILogCollect>("LogCollection");
}

void UZentiq::initAPI() {
    USDKUtils::LogOnTestChannel("initAPI");
    // Emptying the stored id makes the next getChannelID ask the SDK again. The editor keeps the
    // id it was given.
    if (!engine::Device::Get().isEditor) USDKLinker::Instance()->chanelId.clear();
    // Subscribed before Init, so that a list pushed while the SDK starts already finds its
    // listener.
    QVNSDK::State().OnGotPackageListDataEvent.Add(this, &UZentiq::onGotPackageListData);
    QVNSDK::Init(std::make_shared<QVNSDKCallbackImpl>());
    // Listeners run before the flag is set, so isAlreadyInited() still answers false inside them
    // on the first start.
    OnInit();
    _inited = true;
    USDKManager::Instance()->Initialize();
    USDKUtils::UServerData::isNeedCurrencyConfirm = true;
}

void UZentiq::getPackageListData(TextCallback callback) {
    mOnGotPackageListDataCallback = std::move(callback);
    if (engine::Device::Get().isEditor) StartRoutine(TestOnPC("/brumwald/getPacksList/", "onGotPackageListData"));
}

void UZentiq::onGotPackageListData(const std::string& data) {
    // An empty answer reaches only the kept callback; the stored data stays and
    // OnGotPackageListData is not raised.
    if (data.empty()) {
        USDKUtils::LogOnTestChannel("服务器下发数据为空，检查appId或者网络是否正确");
        return mOnGotPackageListDataCallback(data);
    }
    USDKUtils::LogOnTestChannel("onGotPackageListData:" + data);
    try {
        const engine::Json list = JsonText::ParseObject(data);
        // A missing status counts as "0", so such a list is neither stored nor read.
        if (engine::ParseInt(JsonText::Of(list, "status", "0")) > 0) {
            USDKUtils::UServerData::serverControlData = data;
            ReadPackageList(list);
        }
    } catch (const std::exception& error) {
        TarrowLog::Log(std::string("onGotPackageListData---") + error.what());
    }
    // Also reached after a refused status or a parsing error, so this event does not prove that
    // new switches were read.
    OnGotPackageListData();
    mOnGotPackageListDataCallback(data);
    if (const auto collector = UUILogCollect::Instance())
        collector->NeedSendToServer = QVNSDK::GetServerParamB("logCollect", true);
}

// Adds to what is already stored: a repeated key is overwritten, and a key absent from the new
// list keeps its old value.
void UZentiq::ParseParam(const engine::Json& param) {
    for (const auto& [key, value] : param.Members()) {
        if (key.empty()) continue;
        USDKUtils::UServerData::serverDynamicData[key] = JsonText::Of(value);
        USDKUtils::LogOnTestChannel(key + "==>" + JsonText::Of(value));
    }
}

void UZentiq::ReadPackageList(const engine::Json& list) {
    if (!list.Contains("param")) return;
    engine::Json param = list.At("param");
    ParseParam(param);
    // The editor's test value is set on the local copy after ParseParam has run. It therefore
    // changes what ReadSwitches sees, but not the texts in serverDynamicData.
    const auto linker = USDKLinker::Instance();
    if (engine::Device::Get().isEditor && !linker->testParamKey.empty())
        param.Set(linker->testParamKey, linker->testParamValue);
    ReadSwitches(param);
}

void UZentiq::ReadSwitches(const engine::Json& param) {
    // "showConfigDialog" wins when both keys are present: with it at 0 and "isShowCostConfirm" at
    // 1, confirmation is off. With neither, the flag keeps its value, which initAPI set to true.
    const char* confirmKey = param.Contains("showConfigDialog") ? "showConfigDialog" : "isShowCostConfirm";
    if (param.Contains(confirmKey))
        USDKUtils::UServerData::isNeedCurrencyConfirm = engine::ParseInt(JsonText::Of(param, confirmKey)) > 0;
    // A value that is present but not a number is saved as -1; an absent key leaves the saved
    // preference alone.
    if (param.Contains("appLog")) UPlayerUtils::Save("appLog", JsonText::IntOf(param, "appLog").value_or(-1));
    if (const auto icon = JsonText::IntOf(param, "channelIcon")) USDKUtils::UServerData::isOpenChannelIcon = *icon > 0;
    // An absent or unreadable time keeps the previous startTime.
    startTime = engine::DateTime::TryParse(JsonText::Of(param, "datetimes")).value_or(startTime);
}

int UZentiq::appId() {
    return USDKLinker::Instance()->appId;
}

std::string UZentiq::getChannelID() {
    // A reference into the linker, so the assignment below fills its stored id. While the SDK
    // gives an empty id, each call asks again.
    std::string& cached = USDKLinker::Instance()->chanelId;
    if (cached.empty()) cached = QVNSDK::State().user->getChannelId();
    return cached;
}

bool UZentiq::IsHaveInternet() {
    // The editor answers from a test setting, so being offline can be tried there without cutting
    // the network.
    return engine::Device::Get().isEditor ? USDKLinker::Instance()->testInternetPC : engine::Web::Get().IsReachable();
}

bool UZentiq::RequireInternet() {
    if (!IsHaveInternet()) ShowAlertTip(getLangugae().getNetErrorTip());
    return IsHaveInternet();
}

bool UZentiq::isLandscape() {
    return engine::Screen::Width() > engine::Screen::Height();
}

bool UZentiq::CanShowLottery() {
    return QVNSDK::GetServerParamB("RandomControl", false);
}

bool UZentiq::IsForceValidateUIChannel() {
    using namespace USDKUtils::UChannelID;
    return IsOppo() || Is4399() || IsHuawei() || IsVIVO();
}

bool UZentiq::UseValidateUI(bool isGift) {
    // The server's switch decides only when the first two tests fail. On Huawei the answer is true
    // even with "ShowBtUI" off, and so it is for a special user's gift on any channel.
    return IsForceValidateUIChannel() || (isGift && USDKUtils::UCommon::IsSpecialUser()) ||
           QVNSDK::GetServerParamB("ShowBtUI", true);
}

void UZentiq::ShowAlertTip(const std::string& tip) {
    // Without a panel manager the tip is dropped.
    if (const auto panels = UPanelManager::Instance()) panels->ShowTips(tip);
}
