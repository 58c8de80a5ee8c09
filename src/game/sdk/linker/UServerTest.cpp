/*
 * Sends test requests from the editor to the publisher's servers and hands the reply text to the
 * caller. getFromServer_ starts Post as a routine, which fills a form with the current user,
 * channel and app, adds the caller's fields and waits for the reply. The component has to be in a
 * scene, since Instance only returns what OnWake has stored.
 */
#include "game/sdk/linker/UServerTest.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/services/Device.h"
#include "engine/services/Settings.h"
#include "game/sdk/USDKUtils.h"
#include "game/sdk/UZentiq.h"

REGISTER_TYPE(UServerTest);

namespace {

const engine::Setting<std::string> kTestAccountServer("editor.accountServer", "");
const engine::Setting<std::string> kTestApiServer("editor.apiServer", "");

}  // namespace

void UServerTest::Reflect(engine::Type<UServerTest>& type) {
    type.Field("mSDKType", &UServerTest::mSDKType);
}

engine::Ref<UServerTest> UServerTest::Instance() {
    // The result can be null, and on a device it is so without any message, so callers have to
    // test it.
    if (!_instance && engine::Device::Get().isEditor) {
        engine::Log::Error("你可以在场景中挂载UServerTest脚本，用来在PC上测试服务器的一些访问请求,手机无效");
    }
    return _instance;
}

void UServerTest::OnWake() {
    if (!engine::Device::Get().isEditor) return;
    Object().MakePersistent();
    _instance = this;
}

void UServerTest::getFromServer_(const std::string& url, const engine::WebFields& datas, TextCallback callback) {
    if (engine::Device::Get().isEditor && callback) StartRoutine(Post(url, datas, std::move(callback)));
}

// Takes copies, since the routine goes on after getFromServer_ has returned and its reference
// arguments may be gone.
engine::Routine UServerTest::Post(std::string url, engine::WebFields datas, TextCallback callback) {
    const std::string uid = USDKUtils::UUser::UID();
    engine::WebFields form = {{"channel_id", USDKUtils::UChannelID::Current()},
                              {"app_id", std::to_string(UZentiq::appId())},
                              {"guid", uid},
                              {"uid", uid},
                              {"versionCode", engine::Device::Get().applicationVersion},
                              {"unlock", "1"}};
    form.insert(form.end(), datas.begin(), datas.end());
    // Only 海外IOS goes to the account server; 安卓 and 国内IOS share the API server.
    const std::string server = (mSDKType == SDKType::海外IOS ? kTestAccountServer : kTestApiServer).Get();
    const auto request = engine::WebRequest::Post(server + "/" + url, form);
    AWAIT(request);
    callback(request.Text());
}
