/*
 * Supplies the player's id and nickname and carries out a change of nickname. On a device these go
 * through the user channel; in the editor, stored values, the linker's test id and an optional
 * test server stand in. Both kinds of request end in IsNameOK, which reads the answer, saves the
 * result and calls the callback kept by UpdateNickName.
 */
#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "engine/services/Device.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/sdk/QVNSDKState.h"
#include "game/sdk/USDKUtils.h"
#include "game/sdk/UZentiq.h"
#include "game/sdk/linker/USDKLinker.h"
#include "game/sdk/linker/UServerTest.h"
#include "game/tools/JsonText.h"

namespace {

// Names a saved flag, so with another text here players who had changed their nickname would count
// as not having done so.
constexpr const char* kNicknameChangedKey = "is_user_nickname_has_modify___-1111";
constexpr const char* kEditorNicknameKey = "nickname";
constexpr const char* kOfflineNicknameAnswer = "网络无连接";

bool HoldsFilteredWord(const engine::Json& answer) {
    // Status is compared as text; "0" means that the name was refused for a filtered word.
    return JsonText::Of(answer, "status") == "0";
}

}  // namespace

std::string UZentiq::UID() {
    return engine::Device::Get().isEditor ? USDKLinker::Instance()->testUIDPC : QVNSDK::State().user->getUid();
}

std::string UZentiq::NickName() {
    const engine::Device& device = engine::Device::Get();
    // Until a name has been saved in the editor, it is "PC_" followed by the device model.
    return device.isEditor ? UPlayerUtils::GetString(kEditorNicknameKey, "PC_" + device.model)
                           : QVNSDK::State().user->getNickName();
}

bool UZentiq::IsNicknameMofifed() {
    return UPlayerUtils::GetFlag(kNicknameChangedKey);
}

void UZentiq::UpdateNickName(const std::string& nickName, const std::string& phoneNum, ResultCallback callback) {
    if (!RequireInternet()) return callback(false, kOfflineNicknameAnswer);
    // Must be stored before the request goes out, because IsNameOK calls it when the answer comes.
    // The field holds one callback, that of the latest call.
    mUpdateNicknameCallback = callback;
    if (!engine::Device::Get().isEditor) {
        QVNSDK::State().user.updateUserInfo(nickName, phoneNum,
                                            {this, [this](bool, const std::string& res) { IsNameOK(res); }});
    } else if (const auto server = UServerTest::Instance()) {
        server->getFromServer_("user/updateUser", {{"nickname", nickName}, {"phone", phoneNum}},
                               {this, &UZentiq::IsNameOK});
    } else {
        // An editor without a test server reports success at once, but neither the name nor the
        // changed flag is saved.
        callback(true, "");
    }
}

void UZentiq::IsNameOK(const std::string& res) {
    USDKUtils::LogOnTestChannel("修改昵称服务器返回:" + res);
    const engine::Json answer = JsonText::ParseObject(res);
    const std::string status = JsonText::Of(answer, "status");
    if (HoldsFilteredWord(answer)) ShowAlertTip(getLangugae().getSensitivewordTip());
    if (status == "1") {
        // Saved before the callback runs, so a callback that asks IsNicknameMofifed already sees
        // the change.
        UPlayerUtils::SaveFlag(kNicknameChangedKey, true);
        if (engine::Device::Get().isEditor) UPlayerUtils::Save(kEditorNicknameKey, JsonText::Of(answer, "nickname"));
    }
    // Any status but "1" counts as failure, and the callback gets the raw answer either way.
    mUpdateNicknameCallback(status == "1", res);
}

void UZentiq::LeShiLoginStatus(const std::string& status) {
    // Text that is not a number parses to an empty optional, which never equals 1, so it counts as
    // a failed login.
    OnChannelLoginResult(engine::TryParseInt(status) == 1);
}
