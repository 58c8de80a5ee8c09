#pragma once

#include <optional>

/// The kind of a consume record: buying or upgrading.
enum class UPayReason { 购买物品 = 1, 升级物品 = 4 };

/// What a spending or a charge was for, and on which page it began.
struct ULogData {
    /// A `pageName` below 1 stands for the page on top.
    static ULogData Get(int type, int forItemId, int count, int pageName);
    static ULogData Get(UPayReason type, int forItemId, int count, int pageName) {
        return Get(static_cast<int>(type), forItemId, count, pageName);
    }
    /// Says in the log what is missing.
    static bool IsNullOrEmpty(const std::optional<ULogData>& data);

    bool IsPurchase() const { return type == static_cast<int>(UPayReason::购买物品); }

    int type = 0;
    int forItemId = 0;
    int itemCountOrLevel = 0;
    int pageName = 0;
};
