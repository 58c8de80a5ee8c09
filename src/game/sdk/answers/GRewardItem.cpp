/*
 * Turns the publisher's reward lines into GRewardItem values, taking the kind from the type id
 * and, for type 3, from the item id too.
 */
#include "game/sdk/answers/GRewardItem.h"

#include "engine/core/NumberText.h"
#include "engine/core/Text.h"

namespace {

GRewardType RewardKindOf(int typeId, int itemId) {
    using enum GRewardType;
    switch (typeId) {
        case 1: return 添加物品;
        case 2: return 升级物品;
        // Type 3 with any other item id is a plain item: "3_5_1" gives 添加物品.
        case 3: return itemId == -1 ? 开启全关卡 : itemId == 0 ? 解锁后面关卡 : itemId == 1 ? 解锁到指定关卡 : 添加物品;
        default: return 类型未知;
    }
}

}  // namespace

GRewardItem GRewardItem::Parse(std::string_view line) {
    std::vector<std::string> fields = engine::text::Split(line, '_');
    // Guarantees three fields: "1_20" gains an empty count, read as -1, and a fourth field is
    // dropped.
    fields.resize(3);
    const auto number = [&](int index) { return engine::TryParseInt(fields[index]).value_or(-1); };
    return {.itemId = number(1), .count = number(2), .typeId = number(0), .type = RewardKindOf(number(0), number(1))};
}

std::vector<GRewardItem> GRewardItem::ParseAll(const std::vector<std::string>& lines) {
    std::vector<GRewardItem> items;
    items.reserve(lines.size());
    for (const std::string& line : lines) items.push_back(Parse(line));
    return items;
}
