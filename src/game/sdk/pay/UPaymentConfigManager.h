#pragma once

#include <optional>

#include "game/sdk/pay/UPayItem.h"

/// The price rows of one item.
struct UPayConfigItem {
    int itemId = 0;
    /// Rows joined by "|", each "kind_count_coins_diamonds_materials_unused_lack_charge_reward[_id]".
    std::string content;
    /// Sorted by kind, then count.
    std::vector<UPayItem> datas;
};

struct UPayConfigs {
    std::vector<UPayConfigItem> items;
    std::vector<UChargeItem> charges;
};

/// The pay table "CFG/UDatapayConfig". Look-ups give null when they find nothing; what they find stays valid.
namespace UPaymentConfigManager {

/// Prefers the distribution channel's own table, then that of the build's symbol.
void Initialize();
/// Nothing unless the text is a JSON object. An entry that cannot be read is logged and left out.
std::optional<UPayConfigs> Parse(const std::string& content);

const UPayConfigItem* GetPayConfig(int itemId);
/// The smallest row that covers `count`, or with `forceMath` the one that equals it. Currencies fall back to their
/// largest pack.
const UPayItem* GetPayConfigItem(int itemId, int count, UDealPayReason reason, bool forceMath = false);
const UPayItem* GetPayItemById(int rowId);
const UChargeItem* GetCharge(int chargeId);

}  // namespace UPaymentConfigManager
