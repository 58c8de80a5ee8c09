/*
 * Adds the game's checks in front of the platform back ends, which `->` reaches. Charges are
 * resolved to a store product and checked against the country rule before they go on. Remote
 * parameters are read only when the key has a non-empty text, so callers get their own fallback
 * otherwise. User::Init creates the object that receives the Java side's answers and hands it to
 * the back end.
 */
#include "game/sdk/channels/Channels.h"

#include "engine/core/Log.h"
#include "engine/services/Device.h"
#include "game/sdk/QVNSDKState.h"
#include "game/sdk/answers/AnswerObjects.h"
#include "game/sdk/answers/SDKCallbackInf.h"
#include "game/sdk/stores/QzvPayConfig.h"

// A product that is found goes on to the other overload, so the country check covers charges by id
// too.
void Payment::DoCharge(int chargeId, const ChargePurpose& purpose, BoolCallback callback) const {
    if (const auto item = QzvPayConfig::GetPayItem(chargeId)) return DoCharge(*item, purpose, std::move(callback));
    engine::Log::Error("The store has no product for charge {}", chargeId);
    callback(false);
}

void Payment::DoCharge(const GP_ChargeItem& item, const ChargePurpose& purpose, BoolCallback callback) const {
    // canDoCharge is asked only when the state turns this check on; otherwise the charge goes
    // straight to the back end.
    if (QVNSDK::State().checkChargeCountryBySDK && !QVNSDK::canDoCharge()) {
        engine::Log::Info("不能触发计费");
        return callback(false);
    }
    (*this)->DoCharge(item, purpose, std::move(callback));
}

// The receiver must exist before doInit, which takes it by reference and, on Android, passes its
// object's name to Java.
void User::Init() {
    callback = CreateAnswerObject<SDKCallbackInf>("JavaCallback11");
    (*this)->doInit(*callback);
}

// The callback is stored first because the back end may answer inside the call, as User_GP does
// without its Java class. There is one slot: a second update before the first answer replaces the
// callback.
void User::updateUserInfo(const std::string& nickname, const std::string& phone, ResultCallback onResult) const {
    (*this)->mUpdateNicknameCallback = std::move(onResult);
    (*this)->updateUserInfo(nickname, phone);
}

bool User::hasRemoteParam(const std::string& key) const {
    // Asks with an empty fallback, so a parameter whose value is an empty text counts as absent.
    return !(*this)->getRemoteStringParam(key, "").empty();
}

std::string User::getRemoteStringParam(const std::string& key, const std::string& fallback) const {
    return hasRemoteParam(key) ? (*this)->getRemoteStringParam(key, fallback) : fallback;
}

bool User::getRemoteBooleanParam(const std::string& key, bool fallback) const {
    // The key is first read as text to learn whether it exists, then again as the wanted type.
    return hasRemoteParam(key) ? (*this)->getRemoteBooleanParam(key, fallback) : fallback;
}

std::int64_t User::getRemoteLongParam(const std::string& key, std::int64_t fallback) const {
    return hasRemoteParam(key) ? (*this)->getRemoteLongParam(key, fallback) : fallback;
}

double User::getRemoteDoubleParam(const std::string& key, double fallback) const {
    // The editor gets the fallback without the back end being asked.
    return !engine::Device::Get().isEditor && hasRemoteParam(key) ? (*this)->getRemoteDoubleParam(key, fallback)
                                                                  : fallback;
}

void Push::ShowAdAndVideo(int position, AdCallback callback) const {
    engine::Log::Error("ShowAdAndVideo>>>{}", position);
    (*this)->ShowAdAndVideo(position, std::move(callback));
}

std::string Push::getVideoPosInfo() const {
    engine::Log::Error("由于该方法在不同平台的实现不一样，请改用checkCanDisplayVideoEnter方法调用");
    return (*this)->getVideoPosInfo();
}
