#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/store/Store.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Menu {

class BuyPanel;

/// One cell of the store: a pack with its amount, its saving against a reference pack, and the buy panel on its object.
class StoreItemPack : public engine::Component {
public:
    static void Reflect(engine::Type<StoreItemPack>& type);

    engine::Event<> EnabledChanged;

    engine::Ref<StoreItemPackData> Data() const { return _data; }
    /// Shows with the next refresh.
    void SetData(engine::Ref<StoreItemPackData> data) { _data = data; }
    int Quantity() const { return _quantity; }
    void SetQuantity(int quantity);
    /// Shows what its price would buy at the reference pack's rate, in place of its own amount.
    bool ShowComparativeValue() const { return _showComparativeValue; }
    void SetShowComparativeValue(bool show) { _showComparativeValue = show; }
    bool IsBestValue() const { return _bestValueObject && _bestValueObject->IsActiveInHierarchy(); }
    void SetIsBestValue(bool best);
    std::string NoteText() const;
    void SetNoteText(const std::string& text);
    engine::Ref<BuyPanel> GetBuyPanel() const;

    void UpdateUI();
    /// For gift and daily packs; any other is bought through its buy panel's own button.
    void OnClickToBuy();
    void OnClickPrivacyPolicyBtn();

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { EnabledChanged(); }

private:
    /// Answers whether a saving is shown.
    bool ShowAmount();
    void OnVipAnswered(Store::BuyResult result);

    ItemID _itemId = ItemID::Null;
    engine::Ref<StoreItemPackData> _data;
    engine::Ref<StoreItemPackData> _referenceData;
    engine::Ref<engine::Label> _currencyAmountLabel;
    std::string _currencyText;
    engine::Ref<engine::SceneObject> _bestValueObject;
    engine::Ref<engine::Label> _noteLabel;
    engine::Ref<engine::Label> _offLabel;
    std::string _percentageMoreText;
    engine::Ref<engine::SceneObject> _hasBuy;
    engine::Ref<engine::SceneObject> _buyShow;
    engine::Ref<engine::Button> _buyBtn;
    engine::Ref<engine::SceneObject> _vipWeaponShow;
    engine::Ref<engine::SceneObject> _limitTime;
    engine::Ref<engine::Label> _limitTimeLabel;
    bool _showComparativeValue = false;
    /// The buy widget on this object, once looked up.
    mutable engine::Ref<BuyPanel> _buyPanel;

    int _quantity = 1;
};

}  // namespace Menu
