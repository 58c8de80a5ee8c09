#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/services/Web.h"
#include "game/sdk/SdkCallbacks.h"
#include "game/sdk/logs/ULogManager.h"
#include "game/sdk/pay/UPayResult.h"
#include "game/tools/UTools.h"
#include "game/tools/language/ULanguageInf.h"

/// The bridge between the game's SDK layer and the publisher's SDK: it starts the SDK, takes the server's switches,
/// holds the account and grants what the SDK pushes. Each kind of request keeps one callback; a newer one replaces it.
class UZentiq : public USingletonMono<UZentiq> {
public:
    static inline engine::Event<> OnInit;
    static inline engine::Event<> OnGotPackageListData;
    static inline engine::Event<const std::string&> OnGotServerRewardData;
    static inline engine::Event<bool> OnChannelLoginListener;

    static void Reflect(engine::Type<UZentiq>& type);

    // Start and package list
    void initSDK();
    static bool isAlreadyInited() { return Instance() && Instance()->_inited; }
    /// On a device the SDK pushes the list by itself, and nothing is requested.
    void getPackageListData(TextCallback callback = {});
    void onGotPackageListData(const std::string& data);
    static int appId();
    static std::string getChannelID();
    static bool IsHaveInternet();
    static bool isLandscape();

    // Switches
    static bool CanShowLottery();
    static bool IsForceValidateUIChannel();
    static bool UseValidateUI(bool isGift = false);

    // Account
    static std::string UID();
    static std::string NickName();
    static bool IsNicknameMofifed();
    void UpdateNickName(const std::string& nickName, const std::string& phoneNum, ResultCallback callback);
    void IsNameOK(const std::string& res);
    void LeShiLoginStatus(const std::string& status);
    void OnChannelLoginResult(bool isLoginSuccess) { OnChannelLoginListener(isLoginSuccess); }

    // Gift codes and rewards
    /// With a callback, granting the answer's rewards is left to the caller.
    void GetCDKeyData(const std::string& cdKey, ResultCallback callback);
    void OnGotCDKeyData(const std::string& data);
    void giveUserReward(const std::string& data);
    /// Each entry is "type_itemId_count".
    static void ParseReward(const std::vector<std::string>& entries);
    /// Entries joined by ",".
    static void ParseReward(const std::string& text);
    void reduceUserItems(const std::string& value);

    // Discount charges that the SDK asks for
    void CallDiscount(const std::string& data, BoolCallback callback);
    void discount(const std::string& data) { DealDiscount(data, {this, &UZentiq::OnDiscountPayResult}); }
    void DealDiscount(const std::string& data, UPayCallback onPayResult);
    void FeedBackPayResult(bool result) {
        isCallDiscount = false;
        std::exchange(mOnCallDiscountCallback, {})(result);
    }

    // Mail
    void SetMailCountListener(IntCallback listener);
    void GetNeverReadMailNum() { mMailCountEvent(GetUnReadMailNum()); }
    static int GetUnReadMailNum();
    static void ShowMailDialog(int linkType);
    void getMailList(TextCallback callback);
    void delMail(const std::vector<int>& ids, TextCallback callback);

    // Small services, most of which do something only in the editor
    void CallCommonMethod(const std::string& methodKey, const engine::Json& param, TextCallback callback);
    void CallCommonMethodCallback(const std::string& param);
    void GetGameRank(TextCallback callBack);
    void GameArchive(const std::string& data, ResultCallback callback);
    void OnGameArchiveResult(const std::string& data);
    void GetTotelPriceFromServer(engine::DateTime start, engine::DateTime end, TextCallback callback);
    void initLogFlag(TextCallback callback);
    void checkHeart(TextCallback callback);
    /// -9999 for the current level outside a mission.
    static int GetGameLevel(bool isMaxLeve);
    static void OpenKefu();
    static void OpenWebPage(const std::string& data, int linkType);
    static void OpenOnlineChatRoom(int vipLevel);
    static void ShowSDKRank(int type);
    static bool hasSpreadData();
    static bool isFormGameCenter();
    static void launchGameCenter();
    /// For what only a phone could do: says so in the editor, and answers whether this is the editor.
    static bool RefuseInEditor(std::string_view operation);
    static int GetSignedDay() { return -1; }
    static void recordErrorLog(const std::string& /*msg*/) {}
    static void ShowWebPage(const std::string& /*data*/, int /*id*/) {}
    static void IsCanDoCharge(const std::string& /*data*/) {}
    static void CallMethod(const std::string& /*methodName*/) {}
    static void CallMethod(const std::string& /*methodName*/, const std::string& /*param*/) {}
    static void CallMethod(const std::string& /*methodName*/, TextCallback /*callback*/) {}
    static void CallMethod(const std::string& /*methodName*/, const std::string& /*param*/, TextCallback /*callback*/) {
    }
    static void submitRankScore(int /*score*/) {}

    static const ULanguageInf& getLangugae() { return *mLanguageInf; }
    static void setLanguageInf(std::shared_ptr<const ULanguageInf> inf) { mLanguageInf = std::move(inf); }
    static void ShowAlertTip(const std::string& tip);

    ULogManager logSender;
    /// The server's time in the package list.
    engine::DateTime startTime;

private:
    /// Shows the network tip when offline.
    static bool RequireInternet();

    void initAPI();
    void ReadPackageList(const engine::Json& list);
    /// Keeps every parameter of the package list as text, for inspection.
    static void ParseParam(const engine::Json& param);
    void ReadSwitches(const engine::Json& param);
    void OnDiscountPayResult(const UPayResult& result, int param1, int param2);
    /// Posts to the publisher's user server and hands the answer to the message `callback`.
    engine::Routine TestOnPC(std::string path, std::string callback, engine::WebFields extParam = {});

    static inline std::shared_ptr<const ULanguageInf> mLanguageInf = std::make_shared<ULanguageInf>();

    bool _inited = false;
    // The running discount charge.
    bool isCallDiscount = false;
    int reqCode = 0;
    std::string rewardItem;
    TextCallback mOnGotPackageListDataCallback;
    ResultCallback mUpdateNicknameCallback;
    ResultCallback mGotCDKeyResult;
    IntCallback mMailCountEvent;
    TextCallback OnGetMailResultCallback;
    TextCallback mDelMailCallback;
    TextCallback mOnGotTotelPriceFromServerCB;
    BoolCallback mOnCallDiscountCallback;
    TextCallback OnGotRankDataCB;
    ResultCallback OnGameArchiveCB;
    TextCallback initLogFlagCallback;
    TextCallback OnCheckHeartResultCallback;
    std::map<std::string, TextCallback> callbacks;
};
