#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "game/content/buyable/BuyableInfo.h"
#include "game/content/buyable/IBuyable.h"
#include "game/content/items/ItemData.h"

namespace engine {
class Texture;
}

/// A bundle of items that the store sells. Buying it opens it.
class StoreItemPackData : public engine::Asset, public IBuyable, public ITitled {
public:
    /// One line of the pack.
    class PackItem {
    public:
        /// The least level that a part of the line's item has afterwards.
        struct PackItemUpgrade {
            static void Reflect(engine::Type<PackItemUpgrade>& type);

            std::string Name;
            int Level = 0;
        };

        static void Reflect(engine::Type<PackItem>& type);

        engine::Ref<ItemData> Item() const { return _item; }
        /// Grown with the player's progress, where the line says so.
        int Amount() const;
        const std::vector<PackItemUpgrade>& Upgrades() const { return _upgrades; }
        void Grant() const;

    private:
        engine::Ref<ItemData> _item;
        int _amount = 0;
        bool beSoftMulByLevel = false;
        std::vector<PackItemUpgrade> _upgrades;
    };

    static void Reflect(engine::Type<StoreItemPackData>& type);

    std::string Name() const override { return AssetName(); }
    std::string UniqueId() const override { return _uniqueId; }
    std::string Title() const override;
    ItemID ItemId() const { return _itemID; }
    engine::Ref<engine::Texture> PackItemImage() const { return _packItemImage; }

    const std::vector<PackItem>& Items() const { return _items; }
    /// Exactly that type, not a kind of it.
    bool ContainsItemOfType(const std::type_info& type) const;
    template <class Kind>
    const PackItem* GetFirstItemOfType() const {
        for (const PackItem& line : _items) {
            if (line.Item().template As<Kind>()) return &line;
        }
        return nullptr;
    }
    /// The first line of coins or diamonds, if any.
    const PackItem* CurrencyLine() const;
    std::vector<LItemData> GetRewardDataByLItem(int quantity) const;

    const BuyableInfo& StoreInfo() const { return _storeInfo; }
    LItemData BuyItemCost() const override { return _storeInfo.BuyCostItem(); }
    const UPayItem* PayItem() const override { return _storeInfo.PayItem(); }
    std::optional<int> SoftCurrencyCost() const override { return _storeInfo.SoftCurrencyCost(); }
    std::optional<int> HardCurrencyCost() const override { return _storeInfo.HardCurrencyCost(); }
    engine::TimeSpan DeliveryTime() const override { return _storeInfo.DeliveryTime(); }
    std::optional<int> SkipDeliveryCost() const override { return _storeInfo.SkipDeliveryCost(); }

    /// A daily pack was bought today, or a once-only pack ever.
    bool HasBuy() const;
    bool CanOpen() const;
    /// Grants every line `quantity` times and counts one purchase. It does not save the game.
    void Open(int quantity);
    bool CanBuyApply(int) const override { return CanOpen(); }
    void BuyApply(int quantity) override { Open(quantity); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _title;
    std::string _uniqueId;
    BuyableInfo _storeInfo;
    /// May be authored; no edition sells by it.
    BuyableInfo _storeInfoByDiamond;
    bool _allowPartialApply = false;
    bool _onlyBuyOnce = false;
    /// It can be bought whatever its lines have room for.
    bool _buyCanelReward = false;
    ItemID _itemID = ItemID::Null;
    std::vector<PackItem> _items;
    engine::Ref<engine::Texture> _packItemImage;
};
