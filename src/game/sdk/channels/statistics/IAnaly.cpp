/*
 * Builds the JSON that the Java statistics class receives when charges are viewed, called or paid.
 * Charge ids are looked up in QzvPayConfig and summed up, as one array for a page view and one
 * object for a single charge.
 */
#include "game/sdk/channels/statistics/IAnaly.h"

#include "engine/core/Json.h"
#include "engine/core/NumberText.h"
#include "game/sdk/stores/QzvPayConfig.h"

namespace {

engine::Json ChargeSummary(const GP_ChargeItem& item) {
    // "id" carries the charge's name, not the number it was looked up by. Index and price go as
    // text.
    return engine::Json::Object{{"id", item.chargeName},
                                {"name", item.chargeDesc},
                                {"index", engine::ToText(item.chargeIndex)},
                                {"price", engine::ToText(item.chargeAmount)}};
}

}  // namespace

void Analy_GP::SendViewCharges(const std::string& pageName, const std::vector<int>& ids) {
    if (ids.empty()) return;
    engine::Json::Array summaries;
    for (const int chargeId : ids) {
        if (const auto item = QzvPayConfig::GetPayItem(chargeId)) summaries.push_back(ChargeSummary(*item));
    }
    // When ids were given but none is known, the call still goes out, with an empty array.
    mJava.Call("sendViewCharges", pageName, engine::Json(summaries).Dump());
}

// `method` is the name of the Java method to call; an unknown charge makes no call.
void Analy_GP::SendCharge(const std::string& method, const std::string& pageName, int chargeId) {
    if (const auto item = QzvPayConfig::GetPayItem(chargeId)) mJava.Call(method, pageName, ChargeSummary(*item).Dump());
}
