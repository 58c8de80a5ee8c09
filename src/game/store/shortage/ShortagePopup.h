#pragma once

#include "game/content/buyable/IBuyable.h"
#include "game/ui/windows/PopupWindow.h"

class StoreItemPackData;

namespace Menu {

/// A popup that offers packs to a player who is short of a currency. Once one of its packs is bought, or the balance
/// suffices in any other way, it calls back and vanishes. Closed by the player, it never calls back.
class ShortagePopup : public PopupWindow {
public:
    using Pack = engine::Ref<StoreItemPackData>;

    static void Reflect(engine::Type<ShortagePopup>& type);

    using PopupWindow::Show;
    StoreCurrency Currency() const { return _currency; }
    int AmountNeeded() const { return _amountNeeded; }
    /// May be zero or negative.
    int NeedsMore() const;

    virtual void UpdateUI() = 0;
    void OnPackEnableChanged() { _needsUpdate = true; }
    /// Calls back, at most once for each opening.
    void OnGotCurrency() { std::exchange(_gotCurrency, nullptr)(); }
    void OnClickToClose();
    void OnClickToWatchVideoByDiamond();
    void OnClickToWatchVideoByCoins();
    void DoClose() override;

protected:
    void OnWake() override;
    void OnFrame() override;
    void OnDisable() override;

    void Open(StoreCurrency currency, int amountNeeded, engine::Callback<> gotCurrency);
    virtual bool IsOnOffer(const IBuyable* item) const;

    /// The pack that the last refresh chose.
    Pack _offeredPack;

private:
    void OnBalanceChanged(StoreCurrency currency);
    void Finish();

    StoreCurrency _currency = StoreCurrency::Soft;
    int _amountNeeded = 0;
    engine::Callback<> _gotCurrency;
    bool _needsUpdate = false;
};

}  // namespace Menu
