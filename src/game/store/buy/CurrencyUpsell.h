#pragma once

#include "game/store/shortage/DiscountPackPopup.h"

namespace Menu {

/// Picks what a player who is short of coins or diamonds is offered, by their payer segment.
class CurrencyUpsell {
public:
    /// `retry` is called when the offer reports that the purchase is worth another try.
    CurrencyUpsell(StoreCurrency currency, int price, engine::Callback<> retry)
        : _currency(currency), _price(price), _retry(std::move(retry)) {}

    void Open() const;

private:
    bool IsHard() const { return _currency == StoreCurrency::Hard; }
    engine::Callback<bool> RetryOnSuccess() const;
    void OpenForPayOnlyPlayer() const;
    void OpenForSmallPayer() const;
    bool TryOpenDailyPack() const;
    void OpenDiscountPack(DiscountPackPopup::ShowType showType) const;
    void OpenCurrencyPacks() const;

    StoreCurrency _currency;
    int _price;
    engine::Callback<> _retry;
};

}  // namespace Menu
