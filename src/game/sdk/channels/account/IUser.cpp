/*
 * Turns the publisher's JSON answers into the records and callbacks that the game uses. Back ends
 * pass the raw text to the three public parsers here. A refused gift code gives empty results, and
 * an offer that is missing or cannot be read gives no value, so callers need not handle exceptions
 * from reading the offer.
 */
#include "game/sdk/channels/account/IUser.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/sdk/channels/QVNControl.h"
#include "game/tools/JsonText.h"

namespace QVNSDKUSER {
namespace {

std::optional<DynamicCharge> ReadDynamicCharge(const engine::Json& offer) {
    DynamicCharge charge{engine::DateTime::Parse(JsonText::Of(offer, "countdown")),
                         engine::DateTime::Parse(JsonText::Of(offer, "current_time")), JsonText::Of(offer.At("icon"))};
    const engine::Json* products = offer.Find("kac_pic");
    // An offer without products counts as no offer at all.
    if (!products || !products->IsArray() || products->Size() == 0) return std::nullopt;
    for (const engine::Json& product : products->Items()) {
        // One text holds several rewards separated by ';', so "a;b" reaches ParseAll as two lines.
        const auto lines = engine::text::Split(JsonText::Of(product.At("gift_content")), ';');
        charge.skus.push_back(
            {JsonText::Of(product.At("skuId")), GRewardItem::ParseAll(lines), JsonText::Of(product.At("img_url"))});
    }
    return charge;
}

}  // namespace

void IUser::updateUserInfoResultCallback(const std::string& data) {
    // An empty answer counts as success; any other needs a "status" of 1. A missing status
    // compares unequal to 1 and so means failure.
    mUpdateNicknameCallback(data.empty() || JsonText::IntOf(JsonText::ParseObject(data), "status") == 1, data);
}

void IUser::callCDKeyCallback(const std::string& data, const GiftCodeCallback& callback) {
    const engine::Json answer = JsonText::ParseObject(data);
    const engine::Json* lines = answer.Find("data");
    // A missing status is read as "0", which is a refusal. A good status without a "data" array is
    // refused as well.
    if (JsonText::Of(answer, "status", "0") == "0" || !lines || !lines->IsArray()) return callback("", {});
    // The callback gets the whole answer text, not just its "data" part.
    callback(data, GRewardItem::ParseAll(JsonText::ItemsOf(*lines)));
}

std::optional<DynamicCharge> IUser::parseDynamicChargeInfo(const std::string& data) {
    const engine::Json answer = JsonText::ParseObject(data);
    const engine::Json* offer = answer.Find("data");
    if (!offer || !offer->IsObject()) return std::nullopt;
    // One unreadable field drops the whole offer; products already read are not returned.
    try {
        return ReadDynamicCharge(*offer);
    } catch (const std::exception& error) {
        engine::Log::Error("parse error:{}", error.what());
        engine::Log::Error("null");
        return std::nullopt;
    }
}

}  // namespace QVNSDKUSER

void QVNSDKUSER::IUser::printNotImpl(std::string_view method) {
    QVNSDKControl::QVNControl::printNotImpl(method);
}
