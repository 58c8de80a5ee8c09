#pragma once

#include <compare>
#include <vector>

#include "game/sdk/pay/UPayResult.h"
#include "game/tools/UDataSupport.h"

/// Add an item; raise its level; store a preference.
enum class UPayRewardType { 添加物品 = 1, 升级物品 = 2, 保存键值 = 3 };

struct UPayRewardInfo {
    UPayRewardType type{};
    int itemId = -1;
    int count = -1;
    std::string key;
    std::string value;
};

/// One price row of the pay table.
struct UPayItem {
    /// Throws for a reward text that cannot be read.
    std::vector<UPayRewardInfo> GetRewards() const;
    /// Whether the reward text can be read, so that a price taken for the row is never taken for nothing.
    bool CanGiveReward() const;
    void GiveReward() const;
    /// The text for a confirmation.
    std::string ToString() const;
    std::strong_ordering CompareTo(const UPayItem& other) const {
        return std::pair(isBuy, count) <=> std::pair(other.isBuy, other.count);
    }

    int id = -2;
    /// The UDealPayReason that it applies to.
    int isBuy = 0;
    /// The amount bought, or the level reached.
    int count = 0;
    int priceInCoin = 0;
    int priceInDiamond = 0;
    std::vector<UInternalItem> priceInFragments;
    /// The money of its charge; -1 without one.
    float priceInRMB = -1;
    /// How much currency to buy when the player lacks it; 0 means just the shortfall.
    int priceInLess = 0;
    int chargeId = 0;
    std::string giveReward;
    /// It could not be read in full, or names a charge that the table lacks, so it must never be taken for free.
    bool isBroken = false;
};

/// One real-money charge.
struct UChargeItem {
    int cId = 0;
    float money = 0;
    std::string desc;
    bool isGift = false;
};
