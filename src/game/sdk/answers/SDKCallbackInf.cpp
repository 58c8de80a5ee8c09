/*
 * Receives the messages that the Java side sends by method name, checks and parses their text, and
 * passes the result to the game's SDKCallback. Rewards and gift codes share one path through
 * giveUserReward, while the package list is stored in the SDK state and then announced by an
 * event. In the other direction, SDKGetterInf answers Java's calls for player data. Both classes
 * hold a callback that may be unset, and they test it before use.
 */
#include "game/sdk/answers/SDKCallbackInf.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "engine/scene/Reflect.h"
#include "game/sdk/QVNSDKState.h"
#include "game/tools/JsonText.h"

REGISTER_TYPE(SDKCallbackInf);

namespace {

void LogAccountMessage(std::string_view label, const std::string& data) {
    engine::Log::Error("SDKCallbackInf {}{}", label, data);
}

void StoreServerParameters(const engine::Json& packageList) {
    const engine::Json* parameters = packageList.Find("param");
    if (!parameters || !parameters->IsObject()) return;
    for (const auto& [key, value] : parameters->Members()) {
        // A null value is skipped, so an earlier value under that key stays.
        if (key.empty() || value.IsNull()) continue;
        QVNSDK::State().serverDynamicData[key] = JsonText::Of(value);
        engine::Log::Error("{}=>{}", key, JsonText::Of(value));
    }
}

}  // namespace

// Messages arrive under these names, so the strings must match what the Java side sends.
void SDKCallbackInf::Reflect(engine::Type<SDKCallbackInf>& type) {
    type.Method("onMailCountChanged", &SDKCallbackInf::onMailCountChanged)
        .Method("UseUIMode", &SDKCallbackInf::UseUIMode)
        .Method("jumpPage", &SDKCallbackInf::jumpPage)
        .Method("giveUserReward", &SDKCallbackInf::giveUserReward)
        .Method("reduceUserItems", &SDKCallbackInf::reduceUserItems)
        .Method("onGotPackListData", &SDKCallbackInf::onGotPackListData)
        .Method("onGotCDKey", &SDKCallbackInf::onGotCDKey)
        .Method("commonMethod", &SDKCallbackInf::commonMethod);
}

void SDKCallbackInf::onMailCountChanged(const std::string& data) {
    LogAccountMessage("onMailCountChanged:", data);
    const auto count = engine::TryParseInt(data);
    // Tests whether a number was read, not its value, so a count of "0" is still reported.
    if (count && callback) callback->OnMailCountChanged(*count);
}

void SDKCallbackInf::UseUIMode(const std::string& data) {
    LogAccountMessage("UseUIMode:", data);
    const auto mode = engine::TryParseInt(data);
    if (mode && callback) callback->UseUIMode(*mode);
}

void SDKCallbackInf::jumpPage(const std::string& data) {
    LogAccountMessage("jumpPage : ", data);
    if (callback) callback->JumpPage(data);
}

// Grants only from a JSON object whose "data" is an array. For example,
// {"status":1,"data":["1_1001_5"]} gives one item with type id 1, item id 1001 and count 5.
void SDKCallbackInf::giveUserReward(const std::string& data) {
    LogAccountMessage("giveUserReward:", data);
    if (data.empty()) return;
    const std::optional<engine::Json> parsed = engine::Json::TryParse(data);
    if (!parsed || !parsed->IsObject())
        return engine::Log::Error("解析出来的数据 = {}", parsed ? JsonText::Of(*parsed) : "");
    const engine::Json& answer = *parsed;
    const engine::Json* lines = answer.Find("data");
    // A status of "0" means no grant. An empty "data" array does pass, and the game is then called
    // with no items.
    if (JsonText::Of(answer, "status") == "0" || !lines || !lines->IsArray() || !callback) return;
    callback->OnGotServerData(data, GRewardItem::ParseAll(JsonText::ItemsOf(*lines)));
}

void SDKCallbackInf::reduceUserItems(const std::string& items) {
    LogAccountMessage("reduceUserItems:", items);
    const std::vector<std::string> fields = engine::text::Split(items, '_');
    const auto itemId = engine::TryParseInt(fields.front());
    const auto count = engine::TryParseInt(fields.back());
    // The size test is needed because front and back are the same field when there is no "_": "7"
    // alone would otherwise read as item 7, count 7. "7_2" gives item 7, count 2.
    if (fields.size() != 2 || !itemId || !count || !callback) return;
    callback->OnGotServerData(items, {{.itemId = *itemId, .count = *count, .type = GRewardType::消耗物品}});
}

void SDKCallbackInf::onGotPackListData(const std::string& data) {
    LogAccountMessage("onGotPackListData:", data);
    QVNSDKState& sdk = QVNSDK::State();
    // An empty message keeps the last list, yet it is still passed to the listeners below, which
    // handle the empty case themselves.
    if (!data.empty()) sdk.serverControlData = data;
    // Stored before the event, so that listeners already find the new parameters in the SDK state.
    StoreServerParameters(JsonText::ParseObject(data));
    if (!sdk.OnGotPackageListDataEvent.HasListeners()) return;
    engine::Log::Error("call event");
    sdk.OnGotPackageListDataEvent(data);
}

void SDKCallbackInf::onGotCDKey(const std::string& data) {
    LogAccountMessage("onGotCDKey:", data);
    const engine::Json answer = JsonText::ParseObject(data);
    // An unreadable answer is treated like a refused code: the player sees the tip and nothing is
    // granted.
    if (answer.IsNull() || JsonText::Of(answer, "status") == "0") return QVNSDK::State().Inf().ShowTips("Invalid Code");
    // The same text is parsed and checked again there, so a code's rewards follow the rules of
    // pushed ones.
    giveUserReward(data);
}

void SDKCallbackInf::commonMethod(const std::string& data) {
    const engine::Json call = JsonText::ParseObject(data);
    engine::Log::Error("commonMethod:{},{}", JsonText::Of(call, "method"), JsonText::Of(call, "param"));
}

SDKGetterInf::SDKGetterInf() {
    engine::Log::Error("SDKGetterInf Init");
}

// Matches the method by its exact name and ignores the arguments; an unknown name throws JavaError
// instead of returning an empty value.
engine::JavaValue SDKGetterInf::Invoke(const std::string& method, const engine::JavaArgs& /*args*/) {
    if (method == "getUserData") return getUserData();
    if (method == "GetActivityNeedDataJson") return GetActivityNeedDataJson();
    throw engine::JavaError("SDKGetterInf has no method " + method);
}

std::string SDKGetterInf::getUserData() const {
    engine::Log::Error("SDKGetterInf getUserData");
    // Gives an empty string until a callback is set.
    return callback ? callback->GetUserData() : "";
}

std::string SDKGetterInf::GetActivityNeedDataJson() {
    engine::Log::Error("SDKGetterInf GetActivityNeedData");
    // Being static, this cannot use the proxy's own callback and takes the game's from the SDK
    // state.
    SDKCallback& game = QVNSDK::State().Inf();
    return engine::Json(engine::Json::Object{{"score", game.GetMaxScore()},
                                             {"dropCount", game.GetUserData()},
                                             {"level", game.GetGameLevel(true)},
                                             {"dayCharge", QVNSDK::TodayPay()},
                                             {"totalPrice", QVNSDK::TotalPay()}})
        .Dump();
}
