/*
 * Starts the SDK channels once, notes the day of the first start, catches up on events raised
 * before a handler was added, and looks up server parameters in two sources. The channels,
 * parameters and events sit in the one QVNSDKState that State() returns, while the first-open day
 * is kept in the preferences. Init comes first: it sets the callback object that State().Inf()
 * needs. A parameter is taken from the remote config if that has the key, then from
 * serverDynamicData, then from the caller's default.
 */
#include "game/sdk/QVNSDK.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Resources.h"
#include "engine/services/Device.h"
#include "engine/services/Preferences.h"
#include "game/sdk/QVNSDKState.h"
#include "game/sdk/answers/AnswerObjects.h"
#include "game/sdk/answers/SDKLinkUI.h"
#include "game/sdk/stores/QzvPayConfig.h"

namespace QVNSDK {
namespace {

// Init writes this key only while it is empty. Under another name, existing installations would
// count as newly opened.
constexpr const char* kFirstOpenDayKey = "first_open_day_";

// The text is only compared for equality, so the writer in Init and the reader in isFirstOpenDay
// must share this format.
std::string LocalDayText() {
    return engine::DateTime::Now().ToString("yyyy_M_d");
}

// An exception skips the steps after it and ends in the log. Init has set mInf by then, so calling
// Init again does not retry.
void tryInit() {
    try {
        QVNSDKState& sdk = State();
        sdk.payment->doInit();
        sdk.user.Init();
        sdk.analys->Init();
        sdk.log.Init();
        if (!QzvPayConfig::getInstance())
            engine::Log::Error("你需要在场景中挂载QzvPayConfig脚本，用来配置各种计费点的信息");
        if (!SDKLinkUI::Instance()) CreateAnswerObject<SDKLinkUI>(SDKLinkUI::ObjectName);
    } catch (const std::exception& error) {
        engine::Log::Error("Init QVNSDK Fail:{}", error.what());
    }
}

// A key that is present with an empty text yields that empty text, not `missing`.
std::string PackageListParam(const std::string& key, const std::string& missing = {}) {
    const auto& parameters = State().serverDynamicData;
    return parameters.contains(key) ? parameters.at(key) : missing;
}

}  // namespace

void Init(std::shared_ptr<SDKCallback> callback) {
    engine::Log::Error("Init QVNSDK");
    if (State().mInf) return;
    // Set before tryInit, so Inf() already works while the channels start.
    State().mInf = callback ? std::move(callback) : std::make_shared<DefaultSDKCallback>();

    engine::Preferences& preferences = engine::Preferences::Get();
    if (preferences.GetString(kFirstOpenDayKey).empty()) {
        preferences.SetString(kFirstOpenDayKey, LocalDayText());
        preferences.Save();
    }
    tryInit();
}

bool isFirstOpenDay() {
    return engine::Preferences::Get().GetString(kFirstOpenDayKey) == LocalDayText();
}

// The backlog is moved out of the state before it is replayed, so a handler added later gets none
// of those orders again.
void AddMissOrderHandler(TextCallback handler) {
    State().OnQVNMissOrderEvent.Add(std::move(handler));
    for (const std::string& order : std::exchange(State().missOrdersBeforeEventReg, {}))
        State().OnQVNMissOrderEvent(order);
}

// The flag stays set, so each later registration raises the event again, also for handlers added
// earlier. Handlers must bear repeated calls.
void AddRefuseStoragePermissionHandler(engine::Callback<> handler) {
    State().OnRefuseStoragePermissionEvent.Add(std::move(handler));
    if (State().isAlreadyRefuseStoragePermission) State().OnRefuseStoragePermissionEvent();
}

void checkObbStoragePermission(const std::string& testRes, const std::string& tips) {
    if (engine::Device::Get().isEditor && !engine::Resources::Exists(testRes)) {
        engine::Log::Error("资源加载失败， 请确认checkObbStoragePermission接口传的testRes资源存在[{}]", testRes);
    }
    // The texts are captured by copy because the refusal may come long after this call has
    // returned.
    const auto onRefused = [testRes, tips] {
        engine::Log::Error("OnRefuseStoragePermissionEvent...");
        try {
            // A refusal matters only if the test resource cannot be found; otherwise no dialog
            // appears.
            if (!engine::Resources::Exists(testRes)) State().user->showTipsDialog(tips);
        } catch (const std::exception& error) {
            engine::Log::Error("Exception: {}", error.what());
        }
    };
    AddRefuseStoragePermissionHandler({engine::NoOwner, onRefused});
}

// In the package list "1" gives true and "0" or "-1" gives false, while a text such as "yes" is no
// integer and gives the default.
bool GetServerParamB(const std::string& key, bool defaultVal) {
    if (hasRemoteConfig(key)) return getRemoteBooleanParam(key, defaultVal);
    const auto value = engine::TryParseInt(PackageListParam(key));
    return value ? *value > 0 : defaultVal;
}

int GetServerParamI(const std::string& key, int defaultVal) {
    // The remote value has 64 bits and must fit an int to survive the cast.
    if (hasRemoteConfig(key)) return static_cast<int>(getRemoteLongParam(key, defaultVal));
    return engine::TryParseInt(PackageListParam(key)).value_or(defaultVal);
}

float GetServerParamF(const std::string& key, float defaultVal) {
    if (hasRemoteConfig(key)) return static_cast<float>(getRemoteDoubleParam(key, defaultVal));
    return engine::TryParseFloat(PackageListParam(key)).value_or(defaultVal);
}

std::string GetServerParamS(const std::string& key, const std::string& defaultVal) {
    return hasRemoteConfig(key) ? getRemoteStringParam(key, defaultVal) : PackageListParam(key, defaultVal);
}

// The answer picks the source for the GetServerParam functions: once it is true, they do not look
// at the package list.
bool hasRemoteConfig(const std::string& key) {
    return State().user.hasRemoteParam(key);
}

std::string getRemoteStringParam(const std::string& key, const std::string& defaultVal) {
    return State().user.getRemoteStringParam(key, defaultVal);
}

bool getRemoteBooleanParam(const std::string& key, bool defaultVal) {
    return State().user.getRemoteBooleanParam(key, defaultVal);
}

std::int64_t getRemoteLongParam(const std::string& key, std::int64_t defaultVal) {
    return State().user.getRemoteLongParam(key, defaultVal);
}

double getRemoteDoubleParam(const std::string& key, double defaultVal) {
    return State().user.getRemoteDoubleParam(key, defaultVal);
}

}  // namespace QVNSDK
