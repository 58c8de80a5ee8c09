#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "game/sdk/SdkCallbacks.h"

namespace engine {
class Json;
}
struct GP_ChargeItem;

/// The store's description of one product.
struct SkuDetails {
    SkuDetails() = default;
    /// A value that cannot be read ends the filling, with an error line.
    explicit SkuDetails(const engine::Json& json);
    /// Made up from the game's own product list, in dollars.
    SkuDetails(const GP_ChargeItem& item, std::string_view priceSign);

    /// "USD 4.99", or "USD 5" for a whole amount.
    std::string getDisplayPrice() const;

    int mChargeIndex = -1;
    std::string mChargeId;
    std::string mPrice;
    std::int64_t mPriceAmountMicros = -1;
    std::string mPriceCurrencyCode;
    std::string mTitle;
    std::string mDescription;
    bool isMonth = false;
    std::string mJson;
};

/// By charge id.
using SkuDetailsMap = std::map<int, SkuDetails>;
using SkuDetailsCallback = engine::Callback<const std::optional<SkuDetailsMap>&>;
