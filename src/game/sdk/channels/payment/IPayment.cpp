/*
 * Keeps the player's payment totals in the preferences and describes charges as JSON for Java. The
 * totals are static, so they are shared by all back ends. Setters replace the stored amount;
 * adding to it is the caller's task.
 */
#include "game/sdk/channels/payment/IPayment.h"

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/NumberText.h"
#include "engine/services/Preferences.h"
#include "game/app/prefs/MD5Code.h"
#include "game/sdk/channels/QVNControl.h"

namespace QVNSDKPAY {
namespace {

std::string TotalPayKey() {
    return MD5Code::Encode("TotalPay_");
}

std::string TodayPayKey() {
    // The day follows the encoded part, so each day has its own entry. Today's total thus starts
    // afresh without a reset, and older entries stay stored.
    return MD5Code::Encode("TodayPay_") + IPayment::GetCurrentDay();
}

void StoreMoney(const std::string& key, float money) {
    engine::Preferences::Get().SetFloat(key, money);
    // Saves at once, so that a paid amount does not wait for a later save.
    engine::Preferences::Get().Save();
}

const char* StoreCodeOf(EnumChargeType type) {
    switch (type) {
        case EnumChargeType::GooglePlay: return "gp";
        case EnumChargeType::MI: return "mi";
        case EnumChargeType::OPPO: return "oppo";
        case EnumChargeType::HUAWEI: return "huawei";
    }
    // Reached for a type outside the four cases, which then has no store code.
    return "";
}

}  // namespace

float IPayment::TotalPay() {
    return engine::Preferences::Get().GetFloat(TotalPayKey());
}

void IPayment::SetTotalPay(float money) {
    StoreMoney(TotalPayKey(), money);
}

float IPayment::TodayPay() {
    return engine::Preferences::Get().GetFloat(TodayPayKey());
}

void IPayment::SetTodayPay(float money) {
    StoreMoney(TodayPayKey(), money);
}

std::string IPayment::GetCurrentDay() {
    // Month and day have no leading zeros. The text is part of the key for today's total, so
    // another format would lose sight of the amount already stored for the day.
    return engine::DateTime::Now().ToString("yyyy-M-d");
}

engine::Json IPayment::getPayDic(const GP_ChargeItem& item) {
    // The index and the price go as text, but the month flag as the number 1 or 0.
    return engine::Json::Object{{"cId", engine::ToText(item.chargeIndex)},
                                {"month", item.isMonth ? 1 : 0},
                                {"type", StoreCodeOf(item.mType)},
                                {"code", item.chargeName},
                                {"price", engine::ToText(item.chargeAmount)},
                                {"name", item.chargeDesc}};
}

std::string IPayment::getPayData(const GP_ChargeItem& item) {
    return getPayDic(item).Dump();
}

}  // namespace QVNSDKPAY

void QVNSDKPAY::IPayment::printNotImpl(std::string_view method) {
    QVNSDKControl::QVNControl::printNotImpl(method);
}
