#pragma once

#include "game/store/Store.h"
#include "game/ui/windows/PopupWindow.h"

class StoreItemPackData;

namespace Menu {

class BuyPanel;

/// A popup that sells one fixed pack for real money. Turning it down lowers the payer score.
class GiftPackPopup : public PopupWindow {
public:
    static void Reflect(engine::Type<GiftPackPopup>& type);

    using PopupWindow::Show;
    /// `buyBack` hears of every attempt that reached the store, but not of the popup being closed. `beUserSelf` is
    /// true when the player opened it.
    void Show(engine::Callback<bool> onBought, bool byPlayer);
    void SetBuyBack(engine::Callback<bool> onBought) { buyBack = std::move(onBought); }

    virtual void OnClickToBuy();
    void OnClickToClose();
    void OnClickPrivacyPolicyBtn();
    void DoClose() override;

protected:
    void OnEnable() override;

    virtual engine::Ref<StoreItemPackData> Pack() const { return _packData; }
    /// When it opens, after the buy panel has been bound.
    virtual void Fill() {}
    /// After a purchase, once the popup has been dismissed.
    virtual void Thank() {}

    engine::Ref<BuyPanel> _buyPanel;
    engine::Ref<StoreItemPackData> _packData;

private:
    void OnAnswered(Store::BuyResult result);

    engine::Callback<bool> buyBack;
    bool beUserSelf = false;
};

}  // namespace Menu
