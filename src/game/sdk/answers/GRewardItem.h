#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class GRewardType { 添加物品, 升级物品, 解锁到指定关卡, 解锁后面关卡, 开启全关卡, 消耗物品, 类型未知 };

/// One reward or cost line from the publisher.
struct GRewardItem {
    /// "typeId_itemId_count"; a number that is missing or unreadable counts as -1.
    static GRewardItem Parse(std::string_view line);
    static std::vector<GRewardItem> ParseAll(const std::vector<std::string>& lines);

    int itemId = 0;
    int count = 0;
    int typeId = 0;
    GRewardType type = GRewardType::添加物品;

    bool operator==(const GRewardItem&) const = default;
};
