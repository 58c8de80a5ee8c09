/*
 * Serves the game's requests for mail, rank, archive, chat and web pages, largely by answering
 * them in the editor. A request that expects an answer stores the caller's callback in a member,
 * so a second request of the same kind replaces the first one's callback. TestOnPC then posts to
 * the editor's user server and passes the reply, by name, to a handler such as
 * OnGameArchiveResult. RefuseInEditor does the opposite and turns a call away in the editor.
 */
#include "engine/core/Text.h"
#include "engine/services/Browser.h"
#include "engine/services/Device.h"
#include "engine/services/Settings.h"
#include "game/sdk/QVNSDKState.h"
#include "game/sdk/UZentiq.h"
#include "game/sdk/pay/UPayment.h"
#include "game/tools/JsonText.h"
#include "game/tools/TarrowLog.h"
#include "game/tools/UInnerDataManager.h"

namespace {

const engine::Setting<std::string> kEditorUserServer("editor.userServer", "");
const engine::Setting<std::string> kEditorGameServer("editor.gameServer", "");
const engine::Setting<std::string> kEditorChatPage("editor.chatPage", "");
constexpr const char* kEditorTestUid = "123456789";

bool InEditor() {
    return engine::Device::Get().isEditor;
}

void ReportMissingJavaMethod(const std::string& method) {
    TarrowLog::Print("DARUD没有" + method + "方法");
}

}  // namespace

// Callers test this before they store their callback, so a refused call neither replaces one kept
// earlier nor gets an answer.
bool UZentiq::RefuseInEditor(std::string_view operation) {
    if (InEditor()) engine::Log::Info("{} 该接口需要在手机上可用！", operation);
    return InEditor();
}

void UZentiq::SetMailCountListener(IntCallback listener) {
    // Stored before the count is requested, so an answer that comes within the call already finds
    // the listener.
    mMailCountEvent = std::move(listener);
    GetNeverReadMailNum();
}

int UZentiq::GetUnReadMailNum() {
    return QVNSDK::State().user->getNeverReadMailNum();
}

void UZentiq::ShowMailDialog(int /*linkType*/) {
    QVNSDK::State().user->showMailDialog();
}

void UZentiq::getMailList(TextCallback callback) {
    if (RefuseInEditor("getMailList")) return;
    OnGetMailResultCallback = std::move(callback);
    ReportMissingJavaMethod("getMailList");
}

void UZentiq::delMail(const std::vector<int>& /*ids*/, TextCallback callback) {
    if (RefuseInEditor("delMail")) return;
    mDelMailCallback = std::move(callback);
    ReportMissingJavaMethod("delMail");
}

void UZentiq::CallCommonMethod(const std::string& methodKey, const engine::Json& param, TextCallback callback) {
    // One callback is kept per method key, and a later call with that key replaces it. The entry
    // stays after an answer, so several answers can reach the same callback.
    callbacks[methodKey] = std::move(callback);
    if (InEditor()) TarrowLog::Log("调用SDK方法 :" + methodKey + "(" + param.Dump() + ")");
}

// The answer's "name" must equal the method key: {"name":"share"} reaches the callback kept under
// "share", which gets the whole text. An answer whose name has no entry is dropped.
void UZentiq::CallCommonMethodCallback(const std::string& param) {
    const auto kept = callbacks.find(JsonText::Of(JsonText::ParseObject(param), "name"));
    if (kept != callbacks.end()) kept->second(param);
}

void UZentiq::GetGameRank(TextCallback callBack) {
    // Without internet the call ends before the callback is stored: the caller gets no answer and
    // an earlier callback stays in place.
    if (!RequireInternet()) return;
    OnGotRankDataCB = std::move(callBack);
    if (InEditor()) StartRoutine(TestOnPC(fmt::format("/brumwald/getAddRank/?app_id={}", appId()), "OnGotRankInfo"));
}

void UZentiq::GameArchive(const std::string& data, ResultCallback callback) {
    OnGameArchiveCB = std::move(callback);
    if (InEditor()) StartRoutine(TestOnPC("/Newgame/gameArchive", "OnGameArchiveResult", {{"data", data}}));
}

void UZentiq::OnGameArchiveResult(const std::string& data) {
    // Only the status "1" counts as success. The whole reply is passed on in either case, so the
    // caller can read further fields from it.
    OnGameArchiveCB(JsonText::Of(JsonText::ParseObject(data), "status") == "1", data);
}

void UZentiq::GetTotelPriceFromServer(engine::DateTime /*start*/, engine::DateTime /*end*/, TextCallback callback) {
    mOnGotTotelPriceFromServerCB = std::move(callback);
    // In the editor the callback runs within this call and gets a fixed text, whatever the dates.
    if (InEditor()) mOnGotTotelPriceFromServerCB("10");
}

void UZentiq::initLogFlag(TextCallback callback) {
    initLogFlagCallback = std::move(callback);
    // The editor answers within the call, so the caller must be ready before it asks. The seven
    // flags of 1 switch on the log types 1 to 7 in ULogManager::onGotInitLog.
    if (InEditor()) initLogFlagCallback(R"({"status":1,"data":[1,1,1,1,1,1,1]})");
}

void UZentiq::checkHeart(TextCallback callback) {
    if (!RefuseInEditor("checkHeart")) OnCheckHeartResultCallback = std::move(callback);
}

int UZentiq::GetGameLevel(bool isMaxLeve) {
    if (isMaxLeve) return UInnerDataManager::MaxLevel();
    return UInnerDataManager::IsGaming() ? UInnerDataManager::CurrentLevel() : UConstants::NO_LEVEL;
}

void UZentiq::OpenKefu() {
    if (InEditor()) engine::Browser::Get().OpenUrl(kEditorGameServer.Get() + "/brum/index.php?m=Top&a=kefu");
}

void UZentiq::OpenWebPage(const std::string& /*data*/, int /*linkType*/) {
    if (!RequireInternet() || !InEditor()) return;
    engine::Browser::Get().OpenUrl(fmt::format("{}/brum/index.php?m=Top&appid={}&uid={}&channel_id={}",
                                               kEditorGameServer.Get(), appId(), kEditorTestUid,
                                               engine::text::UrlEncode(getChannelID())));
}

void UZentiq::OpenOnlineChatRoom(int vipLevel) {
    if (!InEditor()) return;
    // Encoding keeps characters such as "&" or a space in the nickname from breaking up the query.
    engine::Browser::Get().OpenUrl(fmt::format("{}?nickname={}&vip={}&sex=1", kEditorChatPage.Get(),
                                               engine::text::UrlEncode(NickName()), vipLevel));
}

void UZentiq::ShowSDKRank(int /*type*/) {
    if (InEditor()) engine::Log::Info("该排行榜需要在手机上可见！");
}

bool UZentiq::hasSpreadData() {
    return InEditor();
}

bool UZentiq::isFormGameCenter() {
    if (!InEditor()) ReportMissingJavaMethod("isFormGameCenter");
    return InEditor();
}

void UZentiq::launchGameCenter() {
    if (!InEditor()) ReportMissingJavaMethod("launchGameCenter");
}

// The parameters are copies because the routine is suspended at the request and goes on after the
// caller's temporaries are gone.
engine::Routine UZentiq::TestOnPC(std::string path, std::string callback, engine::WebFields extParam) {
    engine::WebRequest request;
    if (InEditor() && IsHaveInternet()) {
        engine::WebFields form = {{"app_id", engine::ToText(appId())},
                                  {"channel_id", getChannelID()},
                                  {"data", UInnerDataManager::PakcageData()},
                                  {"payLimit", engine::ToText(engine::TruncateToInt(UPayment::TodayPay()))},
                                  {"uid", kEditorTestUid}};
        // The extra fields are appended and replace nothing, so with GameArchive the form holds
        // its own "data" first and the caller's "data" at the end.
        form.insert(form.end(), extParam.begin(), extParam.end());
        request = engine::WebRequest::Post(kEditorUserServer.Get() + path, form);
        AWAIT(request);
    }
    // Runs even when no request was sent; the handler then gets the text of an empty request. The
    // handler is looked up by its name at run time, so renaming one means changing the text passed
    // to TestOnPC too.
    Object().SendMessage(callback, request.Text());
}
