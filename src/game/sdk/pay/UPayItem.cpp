/*
 * Parses a row's reward text, applies it and words the row's price. GetRewards reads the text anew
 * on each call, and both the check and the grant go through it, so they agree on what is readable.
 */
#include "game/sdk/pay/UPayItem.h"

#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/tools/UInnerDataManager.h"

namespace {

// Stays empty when the row has no price, which ToString words as 免费.
std::string PriceText(const UPayItem& row) {
    std::string text;
    if (row.priceInCoin > 0) text += engine::Format("{0}金币", row.priceInCoin);
    if (row.priceInDiamond > 0) text += engine::Format("{0}钻石", row.priceInDiamond);
    for (const UInternalItem& material : row.priceInFragments) {
        text += engine::Format("材料：{0} * {1}；", UInnerDataManager::GetItemName(material.itemId), material.Count);
    }
    if (row.chargeId > 0) text += engine::Format("￥{0}(计费点{1})", row.priceInRMB, row.chargeId);
    return text;
}

}  // namespace

std::vector<UPayRewardInfo> UPayItem::GetRewards() const {
    std::vector<UPayRewardInfo> rewards;
    // Entries are parted by '*' and their fields by '$': type, item, count, key, value. Thus
    // 1$12$3 adds 3 of item 12. The resize fills in omitted fields, and an empty number becomes
    // -1. Empty text yields no rewards and counts as readable.
    for (const std::string& entry : engine::text::Split(giveReward, '*', engine::text::SplitOptions::RemoveEmpty)) {
        std::vector<std::string> fields = engine::text::Split(entry, '$');
        fields.resize(5);
        const auto number = [](const std::string& field) { return field.empty() ? -1 : engine::ParseInt(field); };
        rewards.push_back({static_cast<UPayRewardType>(engine::ParseInt(fields[0])), number(fields[1]),
                           number(fields[2]), fields[3], fields[4]});
    }
    return rewards;
}

bool UPayItem::CanGiveReward() const {
    try {
        GetRewards();
        return true;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

void UPayItem::GiveReward() const {
    // The whole text is parsed before the first reward is applied, so an unreadable entry throws
    // with nothing given.
    for (const UPayRewardInfo& reward : GetRewards()) {
        switch (reward.type) {
            case UPayRewardType::添加物品: UInnerDataManager::ChangeItemCount(reward.itemId, reward.count); break;
            case UPayRewardType::升级物品: UInnerDataManager::UpgradeItemLevel(reward.itemId, reward.count); break;
            case UPayRewardType::保存键值: UPlayerUtils::Save(reward.key, reward.value); break;
        }
    }
}

std::string UPayItem::ToString() const {
    const std::string price = PriceText(*this);
    // Buying 3 for 500 coins gives 购买 3个需要500金币.
    const std::string cost = price.empty() ? "免费" : "需要" + price;
    switch (static_cast<UDealPayReason>(isBuy)) {
        case UDealPayReason::购买: return fmt::format("购买 {}个{}", count, cost);
        case UDealPayReason::升级: return fmt::format("升级 {}级{}", count, cost);
        default: return price + cost + "一键满级" + price + cost;
    }
}
