#pragma once

#include <string>
#include <vector>

#include "game/app/utils/RandomUtils.h"
#include "game/store/shortage/ShortagePopup.h"

namespace engine {
class Widget;
}  // namespace engine

namespace Menu {

class StoreItemPack;

/// Shows, of the pack cells below it, the smallest that covers a shortfall beside a recommended bigger one.
class BuyNotEnoughCurrency : public ShortagePopup {
public:
    using Cell = engine::Ref<StoreItemPack>;

    /// Positions among the viable cells.
    struct Recommendation {
        int minimum;
        int best;
    };

    static void Reflect(engine::Type<BuyNotEnoughCurrency>& type);

    using ShortagePopup::Show;
    void Show(StoreCurrency currency, int amountNeeded, engine::Callback<> gotCurrency) {
        Open(currency, amountNeeded, std::move(gotCurrency));
    }
    void UpdateUI() override;
    void DoClose() override {}

    /// Those whose pack the store would sell for real money.
    static std::vector<Cell> GetViablePackages(const std::vector<Cell>& cells);
    /// There must be at least one cell.
    Recommendation GetRecommendedPackages(const std::vector<Cell>& viable) const;

protected:
    void OnWake() override;
    void OnDisable() override;
    bool IsOnOffer(const IBuyable* item) const override;

private:
    void AddThirdCard(const std::vector<Cell>& viable, int best);
    void RemoveThirdCard();
    void Label(StoreItemPack& minimum, StoreItemPack& best, bool bestIsLargest) const;
    void Resize(bool hasThreeCards);

    Cell _defaultBestPack;
    std::string _valueFitsText;
    float _sidePackagesSize = 0.8f;
    float _doubleCardSpacing = 0;
    /// Authored with the layout; the spacing alone places the two cards.
    int _doubleCardWidth = 0;
    int _boxHeight = 0;
    Utils::Range _popupWidth;
    engine::Ref<engine::Widget> _bg;
    Pack _poorChoicePack;

    /// The authored ones, without the third card.
    std::vector<Cell> _cells;
    Cell _packageCloneInstance;
    bool _isArranging = false;
};

}  // namespace Menu
