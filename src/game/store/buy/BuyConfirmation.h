#pragma once

#include <optional>
#include <string>

#include "game/store/buy/BuyPanel.h"
#include "game/store/buy/PurchaseQuestion.h"

namespace engine {
class Label;
}  // namespace engine
class UIDistribute;
class WeaponData;

namespace Menu {

class DialogPopup;

/// Asks before a purchase, showing its price on the buy panel on its own object. It explains delivery times the first
/// time that one applies.
class BuyConfirmation : public PurchaseQuestion {
public:
    static void Reflect(engine::Type<BuyConfirmation>& type);

    using PopupWindow::Show;
    void Show(Store::Item buyable, int quantity, BuyPanel::Options allowedOptions, engine::Callback<bool> result);
    /// For a confirmed skip: when the price that it showed at the press was reckoned. Empty for other purchases.
    std::optional<engine::DateTime> ConfirmedSkipPricedAt() const { return _confirmedSkipPricedAt; }

protected:
    void OnWake() override;
    void OnConfirm() override { _confirmedSkipPricedAt = _buyPanel->SkipPricedAt(); }

private:
    void WarnOfLockedTier(const WeaponData& weapon);
    bool SkipLapsed() const;
    void CancelIfAbout(const IBuyable* item);
    engine::Routine ExplainDeliveryTime();

    engine::Ref<engine::Label> _title;
    std::string _purchaseTitleText;
    std::string _instantDeliveryTitleText;
    engine::Ref<DialogPopup> _dialogPopup;
    std::string _dialogDeliveryTime;
    engine::Ref<engine::SceneObject> _popupRoot;
    engine::Ref<UIDistribute> _uiDistribute;

    engine::Ref<BuyPanel> _buyPanel;
    std::optional<engine::DateTime> _confirmedSkipPricedAt;
};

}  // namespace Menu
