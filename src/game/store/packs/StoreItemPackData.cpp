/*
 * Describes a pack as a list of items with amounts and upgrades, and answers whether it is owned,
 * whether it can be opened and what opening gives. Open records the purchase and then has each
 * line grant itself to its item. The pack also subscribes to its items, so that a change to an
 * amount or upgrade reaches its own listeners as BuyApplyChanged.
 */
#include "game/store/packs/StoreItemPackData.h"

#include "engine/assets/Texture.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/app/TestController.h"
#include "game/content/items/CurrencyItemData.h"
#include "game/content/items/UpgradesLevels.h"
#include "game/content/rewards/BaseDataUtils.h"
#include "game/sdk/SDKInit.h"
#include "game/tools/UDataSupport.h"

REGISTER_TYPE(StoreItemPackData);

void StoreItemPackData::PackItem::PackItemUpgrade::Reflect(engine::Type<PackItemUpgrade>& type) {
    type.Field("_name", &PackItemUpgrade::Name).Field("_level", &PackItemUpgrade::Level);
}

void StoreItemPackData::PackItem::Reflect(engine::Type<PackItem>& type) {
    type.Field("_item", &PackItem::_item)
        .Field("_amount", &PackItem::_amount)
        .Field("beSoftMulByLevel", &PackItem::beSoftMulByLevel)
        .Field("_upgrades", &PackItem::_upgrades);
}

int StoreItemPackData::PackItem::Amount() const {
    return beSoftMulByLevel ? BaseDataUtils::ScaleByProgress(_amount, TestController::Switches().beUnlockAllLevel)
                            : _amount;
}

void StoreItemPackData::PackItem::Grant() const {
    _item->AddAmount(Amount());
    const auto upgradable = _item.As<ItemData::IUpgradable>();
    if (!upgradable) return;
    UpgradesLevels& levels = upgradable->Upgrades();
    // Upgrades do not go down: with level 4 held, a pack level of 3 leaves 4 and a level of 5 sets
    // 5.
    for (const PackItemUpgrade& upgrade : _upgrades)
        levels.Set(upgrade.Name, std::max(upgrade.Level, levels[upgrade.Name]));
}

void StoreItemPackData::Reflect(engine::Type<StoreItemPackData>& type) {
    type.Field("_title", &StoreItemPackData::_title)
        .Field("_uniqueId", &StoreItemPackData::_uniqueId)
        .Field("_storeInfo", &StoreItemPackData::_storeInfo)
        .Field("_storeInfoByDiamond", &StoreItemPackData::_storeInfoByDiamond)
        .Field("_allowPartialApply", &StoreItemPackData::_allowPartialApply)
        .Field("_onlyBuyOnce", &StoreItemPackData::_onlyBuyOnce)
        .Field("_buyCanelReward", &StoreItemPackData::_buyCanelReward)
        .Field("_itemID", &StoreItemPackData::_itemID)
        .Field("_items", &StoreItemPackData::_items)
        .Field("_packItemImage", &StoreItemPackData::_packItemImage);
}

void StoreItemPackData::OnEnable() {
    for (const PackItem& line : _items) {
        line.Item()->AmountChanged.Add(this, [this](int, int) { BuyApplyChanged(); });
        if (const auto upgradable = line.Item().As<ItemData::IUpgradable>()) {
            upgradable->Upgrades().Changed.Add(this, [this](const std::string&, int, int) { BuyApplyChanged(); });
        }
    }
}

void StoreItemPackData::OnDisable() {
    // Enabled again, the pack would otherwise answer every change of a line twice.
    for (const PackItem& line : _items) {
        if (!line.Item()) continue;
        line.Item()->AmountChanged.RemoveAll(this);
        const auto upgradable = line.Item().As<ItemData::IUpgradable>();
        // Upgrades() is reached here only while App is valid, whereas the amount handlers are
        // removed either way.
        if (upgradable && App::IsValid()) upgradable->Upgrades().Changed.RemoveAll(this);
    }
    // Outside listeners are dropped as well and have to subscribe again after the pack is enabled.
    BuyApplyChanged.Clear();
}

std::string StoreItemPackData::Title() const {
    return engine::Localization::Get(_title);
}

bool StoreItemPackData::ContainsItemOfType(const std::type_info& type) const {
    return std::ranges::any_of(_items, [&type](const PackItem& line) {
        const ItemData& item = *line.Item();
        // An exact match of the dynamic type; an item of a derived class does not count.
        return typeid(item) == type;
    });
}

const StoreItemPackData::PackItem* StoreItemPackData::CurrencyLine() const {
    return GetFirstItemOfType<CurrencyItemData>();
}

std::vector<LItemData> StoreItemPackData::GetRewardDataByLItem(int quantity) const {
    std::vector<LItemData> lines;
    lines.reserve(_items.size());
    // An amount of 100 with quantity 3 gives one line of 300, where Open grants 100 three times.
    for (const PackItem& line : _items) lines.emplace_back(line.Item()->itemID(), quantity * line.Amount());
    return lines;
}

bool StoreItemPackData::HasBuy() const {
    // The daily packs go by their App flags, so the count that Open raises does not decide for
    // them.
    if (_itemID == ItemID::每日金币) return App::HasDailyCoinPackage();
    if (_itemID == ItemID::每日钻石) return App::HasDailyDiamondPackage();
    return _onlyBuyOnce && UDataSupport::Instance() &&
           UDataSupport::Instance()->GetItemCount(static_cast<int>(_itemID)) > 0;
}

bool StoreItemPackData::CanOpen() const {
    const auto fits = [this](const PackItem& line) {
        // With partial application a line of 5 fits if there is room for 1; without it all 5 must
        // fit.
        return line.Item()->CanAdd(_allowPartialApply ? 1 : line.Amount());
    };
    // _buyCanelReward passes over the room test, but an owned pack is refused in any case.
    return !HasBuy() && (_buyCanelReward || std::ranges::all_of(_items, fits));
}

// CanOpen is not asked here, so the caller has to do that first.
void StoreItemPackData::Open(int quantity) {
    // The purchase is recorded ahead of the grants: those change amounts and so raise
    // BuyApplyChanged, and a listener that then asks HasBuy already sees it.
    if (_itemID == ItemID::每日金币) App::SetHasDailyCoinPackage(true);
    if (_itemID == ItemID::每日钻石) App::SetHasDailyDiamondPackage(true);
    if (_itemID == ItemID::会员礼包) SDKInit::HasVIP = true;
    // The count rises by 1 for any quantity, which is enough for HasBuy's test above 0.
    UDataSupport::Instance()->AddItemCount(static_cast<int>(_itemID), 1);
    for (int opened = 0; opened < quantity; ++opened) {
        for (const PackItem& line : _items) engine::Guarded(this, [&line] { line.Grant(); });
    }
}
