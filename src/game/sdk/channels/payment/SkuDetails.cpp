/*
 * Builds product details either from the store's JSON or from the game's own charge item, and
 * formats a price for display. Amounts are held in millionths of a currency unit, which both
 * constructors fill and getDisplayPrice divides again.
 */
#include "game/sdk/channels/payment/SkuDetails.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "game/sdk/stores/GP_ChargeItem.h"
#include "game/tools/JsonText.h"

namespace {

constexpr float kMicrosPerUnit = 1'000'000;

}  // namespace

SkuDetails::SkuDetails(const engine::Json& json) : mJson(json.Dump()) {
    // The order of the fields matters: a number that does not parse ends the reading, and the
    // fields after it keep their defaults. A bad price_amount_micros still leaves the index and
    // product id set, but no currency or title.
    try {
        mChargeIndex = engine::ParseInt(JsonText::Of(json, "cIndex", "-1"));
        mChargeId = JsonText::Of(json, "productId");
        mPriceAmountMicros = engine::ParseLong(JsonText::Of(json, "price_amount_micros", "-1"));
        mPriceCurrencyCode = JsonText::Of(json, "price_currency_code");
        mPrice = JsonText::Of(json, "price");
        isMonth = engine::ParseInt(JsonText::Of(json, "is_sub", "0")) == 1;
        mTitle = JsonText::Of(json, "title");
        mDescription = JsonText::Of(json, "description");
    } catch (const std::invalid_argument& error) {
        engine::Log::Error(" SkuDetails>> {}", error.what());
    }
}

// An amount of 2.5 becomes 2500000 micros. The sign only affects the ready-made price text, while
// the currency code is fixed to USD.
SkuDetails::SkuDetails(const GP_ChargeItem& item, std::string_view priceSign)
    : mChargeIndex(item.chargeIndex),
      mChargeId(item.chargeName),
      mPrice(std::string(priceSign) + engine::ToText(item.chargeAmount)),
      mPriceAmountMicros(static_cast<std::int64_t>(item.chargeAmount * kMicrosPerUnit)),
      mPriceCurrencyCode("USD"),
      mDescription(item.chargeDesc),
      isMonth(item.isMonth) {}

std::string SkuDetails::getDisplayPrice() const {
    constexpr std::string_view kNoCents = ".00";
    std::string amount = engine::ToText(static_cast<float>(mPriceAmountMicros) / kMicrosPerUnit, "F2");
    // Whole amounts lose their decimals: 2000000 micros in USD give "USD 2", but 2500000 give "USD
    // 2.50".
    if (amount.ends_with(kNoCents)) amount.resize(amount.size() - kNoCents.size());
    return mPriceCurrencyCode + " " + amount;
}
