/*
 * Loads the pay table's text, turns it into charges and priced items, and answers look-ups from
 * one shared table. Initialize runs the whole path: find the text, parse the JSON, store the
 * charges, then split each item's content into rows. Until it has run, look-ups find nothing. An
 * entry that cannot be read is dropped, but a faulty price row is kept and marked broken, so
 * callers have to look at that mark.
 */
#include "game/sdk/pay/UPaymentConfigManager.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "game/sdk/USDKUtils.h"
#include "game/sdk/linker/USDKManager.h"
#include "game/tools/JsonText.h"

namespace UPaymentConfigManager {
namespace {

// Rows live here twice: inside their item in `configs`, and as copies by row id in `_payItems`. A
// change to one does not reach the other.
struct PayTable : engine::System {
    std::map<int, UPayConfigItem> configs;
    std::map<int, UChargeItem> charges;
    std::map<int, UPayItem> _payItems;
};

PayTable& Table() {
    return engine::SystemOf<PayTable>();
}

// The pointer leads into the map itself. A std::map does not move its nodes, so adding other keys
// leaves it valid.
template <class T>
const T* EntryOf(const std::map<int, T>& map, int key) {
    return map.contains(key) ? &map.at(key) : nullptr;
}

// A resource with empty text counts as missing, and the search goes on to the next path. Channel
// "ABC" looks for "CFG/UDatapayConfig-vabc" first; the build symbol is used with its case
// unchanged.
std::string TableText() {
    const std::string base = "CFG/UDatapayConfig";
    for (const std::string& path : {base + "-v" + engine::text::ToLower(USDKUtils::UChannelID::Current()),
                                    base + "-v" + USDKManager::Instance()->scriptDefineSymbol, base}) {
        const auto resource = engine::Resources::Load<engine::TextAsset>(path);
        if (resource && !resource->Text().empty()) return resource->Text();
    }
    return "";
}

// `read` reports a bad entry by throwing std::invalid_argument. The catch sits inside the loop, so
// one bad entry does not cost the ones after it.
template <class Read>
void ReadEntries(const engine::Json& table, std::string_view key, Read read) {
    const engine::Json* entries = table.Find(key);
    if (!entries || !entries->IsArray()) return;
    for (const engine::Json& entry : entries->Items()) {
        try {
            read(entry);
        } catch (const std::invalid_argument& error) {
            engine::Log::Error("The pay table's entry {} is left out: {}", entry.Dump(), error.what());
        }
    }
}

// "5*2#7*1" gives the pairs {5, 2} and {7, 1}. A part without "*" is skipped, so a row without
// materials gives an empty list.
std::vector<UInternalItem> ReadMaterials(const std::string& text) {
    std::vector<UInternalItem> materials;
    for (const std::string& entry : engine::text::Split(text, '#')) {
        const std::vector<std::string> fields = engine::text::Split(entry, '*');
        if (fields.size() > 1) materials.push_back({engine::ParseInt(fields[0]), engine::ParseInt(fields[1])});
    }
    return materials;
}

/// Throws at the first fault, leaving what was read before it.
void ReadRow(const std::vector<std::string>& fields, UPayItem& row) {
    // at() throws std::out_of_range on a row that is too short, which ReadRows catches as a
    // std::logic_error.
    row.isBuy = engine::ParseInt(fields.at(0));
    row.count = engine::ParseInt(fields.at(1));
    row.priceInCoin = engine::ParseInt(fields.at(2));
    row.priceInDiamond = engine::ParseInt(fields.at(3));
    row.priceInFragments = ReadMaterials(fields.at(4));
    row.priceInLess = engine::ParseInt(fields.at(6));
    row.chargeId = engine::ParseInt(fields.at(7));
    const UChargeItem* charge = row.chargeId > 0 ? GetCharge(row.chargeId) : nullptr;
    if (charge) row.priceInRMB = charge->money;
    row.giveReward = fields.at(8);
    // The id is read before the two checks below, so a row that fails them is still filed under
    // its id.
    if (fields.size() > 9) row.id = engine::TryParseInt(fields[9]).value_or(row.id);
    if (row.chargeId > 0 && !charge) throw std::invalid_argument("the table lacks its charge");
    if (!row.CanGiveReward()) throw std::invalid_argument("its reward cannot be read");
}

void ReadRows(UPayConfigItem& item) {
    for (const std::string& text : engine::text::Split(item.content, '|', engine::text::SplitOptions::RemoveEmpty)) {
        UPayItem& row = item.datas.emplace_back();
        try {
            ReadRow(engine::text::Split(text, '_'), row);
        } catch (const std::logic_error& error) {
            // The row stays in the list with the fields read before the fault; the rest keep their
            // defaults.
            row.isBroken = true;
            engine::Log::Error("The price row \"{}\" of item {} is faulty: {}", text, item.itemId, error.what());
        }
        // Filed before the sort, while `row` still refers to this row. For a repeated id the later
        // row wins.
        if (row.id >= 0) Table()._payItems[row.id] = row;
    }
    std::ranges::stable_sort(item.datas,
                             [](const UPayItem& a, const UPayItem& b) { return std::is_lt(a.CompareTo(b)); });
}

}  // namespace

// Leaves the shared table alone, and keeps each item's content as unsplit text. An object without
// the two lists gives empty configs, not nothing.
std::optional<UPayConfigs> Parse(const std::string& content) {
    const engine::Json table = JsonText::ParseObject(content);
    if (table.IsNull()) return std::nullopt;
    UPayConfigs configs;
    ReadEntries(table, "items", [&](const engine::Json& entry) {
        const int itemId = engine::ParseInt(JsonText::Of(entry, "itemId", "0"));
        configs.items.push_back({itemId, JsonText::Of(entry, "content")});
    });
    ReadEntries(table, "charges", [&](const engine::Json& entry) {
        const int cId = engine::ParseInt(JsonText::Of(entry, "cId", "0"));
        const float money = engine::ParseFloat(JsonText::Of(entry, "money", "0"));
        const bool isGift = engine::ParseInt(JsonText::Of(entry, "isGift", "0")) > 0;
        configs.charges.push_back({cId, money, JsonText::Of(entry, "desc"), isGift});
    });
    return configs;
}

void Initialize() {
    engine::Log::Error("Initialize");
    std::optional<UPayConfigs> configs = Parse(TableText());
    if (!configs) return engine::Log::Error("计费表加载失败，请检查配置文件(CFG//UDatapayConfig)是否存在或者是否有效");
    // Charges go in before any row is read, because ReadRow takes its price from them and faults a
    // row whose charge is missing.
    for (const UChargeItem& charge : configs->charges) Table().charges[charge.cId] = charge;
    for (UPayConfigItem& item : configs->items) {
        ReadRows(item);
        Table().configs[item.itemId] = item;
    }
}

const UPayConfigItem* GetPayConfig(int itemId) {
    return EntryOf(Table().configs, itemId);
}

// Relies on the rows being sorted by count within a kind, so the first match is the smallest. With
// packs of 10, 50 and 100, a count of 30 gives the 50 pack, or null with `forceMath`. A count of
// 200 gives null, or the 100 pack for a currency.
const UPayItem* GetPayConfigItem(int itemId, int count, UDealPayReason reason, bool forceMath) {
    const UPayConfigItem* item = GetPayConfig(itemId);
    if (!item) return nullptr;
    const UPayItem* largest = nullptr;
    for (const UPayItem& row : item->datas) {
        if (row.isBuy != static_cast<int>(reason)) continue;
        if (forceMath ? row.count == count : row.count >= count) return &row;
        largest = &row;
    }
    const bool isCurrency = itemId == UConstants::DIAMOND_ID || itemId == UConstants::COIN_ID;
    return isCurrency && !forceMath ? largest : nullptr;
}

const UPayItem* GetPayItemById(int rowId) {
    return EntryOf(Table()._payItems, rowId);
}

const UChargeItem* GetCharge(int chargeId) {
    return EntryOf(Table().charges, chargeId);
}

}  // namespace UPaymentConfigManager
