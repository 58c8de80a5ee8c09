/*
 * Lays out the currency packs of a shortage popup as two or three cards. Each update drops the
 * third card, filters the cells down to the packs that can be bought, and picks two: the smallest
 * that covers the shortfall and a larger one to recommend. It then shows these, clones a third
 * card if allowed, and sets labels and size. Positions refer to the filtered list, not to _cells,
 * and the logic relies on the cells standing from the smallest amount to the largest.
 */
#include "game/store/shortage/BuyNotEnoughCurrency.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Grid.h"
#include "engine/widgets/toolkit/Widget.h"
#include "game/app/App.h"
#include "game/app/utils/CollectionUtils.h"
#include "game/store/Store.h"
#include "game/store/buy/BuyPanel.h"
#include "game/store/packs/StoreItemPack.h"
#include "game/store/packs/StoreItemPackData.h"

namespace Menu {

namespace {

// Upper limit for the quantity recommended in Label.
constexpr int kMostPacksAtOnce = 10;
/// Beside the cell at this position, the third card sells the poor choice instead of comparing.
constexpr int kCellWithPoorChoice = 2;

int CurrencyIn(const StoreItemPack& cell) {
    const StoreItemPackData::PackItem* line = cell.Data()->CurrencyLine();
    // A pack without a currency line counts as 0, so the search in GetRecommendedPackages passes
    // over it.
    return line ? line->Amount() : 0;
}

}  // namespace

REGISTER_TYPE(BuyNotEnoughCurrency);

void BuyNotEnoughCurrency::Reflect(engine::Type<BuyNotEnoughCurrency>& type) {
    type.Base<ShortagePopup>()
        .Field("_defaultBestPack", &BuyNotEnoughCurrency::_defaultBestPack)
        .Field("_valueFitsText", &BuyNotEnoughCurrency::_valueFitsText)
        .Field("_sidePackagesSize", &BuyNotEnoughCurrency::_sidePackagesSize)
        .Field("_doubleCardSpacing", &BuyNotEnoughCurrency::_doubleCardSpacing)
        .Field("_doubleCardWidth", &BuyNotEnoughCurrency::_doubleCardWidth)
        .Field("_boxHeight", &BuyNotEnoughCurrency::_boxHeight)
        .Field("_popupWidth", &BuyNotEnoughCurrency::_popupWidth)
        .Field("_bg", &BuyNotEnoughCurrency::_bg)
        .Field("_poorChoicePack", &BuyNotEnoughCurrency::_poorChoicePack);
}

void BuyNotEnoughCurrency::OnWake() {
    ShortagePopup::OnWake();
    // Inactive cells are included, because UpdateUI hides cells and has to be able to bring them
    // back. Gathered once, so the cloned third card is never among them.
    _cells = Object().GetComponentsInChildren<StoreItemPack>(engine::Inactive::Include);
    for (const Cell& cell : _cells) {
        cell->EnabledChanged.Add(this, [this] {
            // UpdateUI switches cells on and off itself; the flag keeps those changes from being
            // taken for outside ones.
            if (!_isArranging) OnPackEnableChanged();
        });
    }
}

void BuyNotEnoughCurrency::OnDisable() {
    ShortagePopup::OnDisable();
    RemoveThirdCard();
}

bool BuyNotEnoughCurrency::IsOnOffer(const IBuyable* item) const {
    const auto sellsIt = [item](const Cell& cell) { return cell && cell->Data().Get() == item; };
    // The third card may sell a pack that no cell holds, so it is checked as well; when there is
    // none, the test is false.
    return sellsIt(_packageCloneInstance) || std::ranges::any_of(_cells, sellsIt);
}

std::vector<BuyNotEnoughCurrency::Cell> BuyNotEnoughCurrency::GetViablePackages(const std::vector<Cell>& cells) {
    return Utils::Where(cells, [](const Cell& cell) {
        return Store::IsSuccess(App::GetStore()->CanBuy(cell->Data(), StoreCurrency::Iap));
    });
}

BuyNotEnoughCurrency::Recommendation BuyNotEnoughCurrency::GetRecommendedPackages(
    const std::vector<Cell>& viable) const {
    const int last = static_cast<int>(viable.size()) - 1;
    int minimum = 0;
    while (minimum < last && CurrencyIn(*viable[minimum]) < std::max(NeedsMore(), 1)) ++minimum;
    // The best is the default pack, or the one after the minimum if that stands further on. For
    // amounts 100, 500, 1200 and 2500 with the default at 1, a need of 50 gives {0, 1} and a need
    // of 600 gives {2, 3}. A need of 6000 stops at the last, {3, 3}.
    return {minimum, std::max(Utils::IndexOf(viable, _defaultBestPack), std::min(minimum + 1, last))};
}

void BuyNotEnoughCurrency::UpdateUI() {
    RemoveThirdCard();
    const std::vector<Cell> viable = GetViablePackages(_cells);
    const int last = static_cast<int>(viable.size()) - 1;
    // With nothing to buy, both positions are -1: no cell matches them, no third card is made and
    // Label is skipped.
    const auto [minimum, best] = viable.empty() ? Recommendation{last, last} : GetRecommendedPackages(viable);
    // A minimum at the last position leaves no larger pack to recommend, so there is just one
    // card.
    const bool hasThreeCards = BuyPanel::ShowTripleCurrencyOffer() && minimum != last;

    _isArranging = true;
    for (const Cell& cell : _cells) {
        const int position = Utils::IndexOf(viable, cell);
        // The scale is set on every cell, so one that was shrunk by an earlier layout returns to
        // 1.
        cell->Object().SetLocalScale(engine::Vector3(hasThreeCards && position == minimum ? _sidePackagesSize : 1));
        cell->Object().SetActive(position >= 0 && (position == minimum || position == best));
    }
    _isArranging = false;
    if (hasThreeCards) AddThirdCard(viable, best);
    if (!viable.empty()) Label(*viable[minimum], *viable[best], best == last);
    Resize(hasThreeCards);
}

void BuyNotEnoughCurrency::AddThirdCard(const std::vector<Cell>& viable, int best) {
    // The clone is taken from the cell before the best one and put under the same parent; its data
    // is replaced below, so only its looks carry over.
    const Cell model = viable[std::max(best - 1, 0)];
    _packageCloneInstance = engine::Instantiate(model, model->Object().Parent());
    StoreItemPack& card = *_packageCloneInstance;
    card.Object().SetLocalScale(engine::Vector3(_sidePackagesSize));
    card.SetIsBestValue(false);
    card.SetShowComparativeValue(best != kCellWithPoorChoice);
    card.SetData(best == kCellWithPoorChoice ? _poorChoicePack : viable[best]->Data());
    card.SetNoteText({});
    card.Object().SetActive(true);
    card.UpdateUI();
}

void BuyNotEnoughCurrency::RemoveThirdCard() {
    if (!_packageCloneInstance) return;
    // The member is emptied before the card is switched off, so whatever runs meanwhile finds no
    // third card. A second call does nothing.
    engine::SceneObject& card = std::exchange(_packageCloneInstance, nullptr)->Object();
    card.SetActive(false);
    engine::Destroy(&card);
}

void BuyNotEnoughCurrency::Label(StoreItemPack& minimum, StoreItemPack& best, bool bestIsLargest) const {
    // Only the largest pack is recommended more than once. A need of 6000 at 2500 a pack takes 3;
    // a need of 30000 takes 12, which is cut to 10, and the note that the value fits is left out.
    const int packsNeeded = bestIsLargest ? engine::CeilToInt(static_cast<double>(NeedsMore()) / CurrencyIn(best)) : 1;
    const int quantity = std::clamp(packsNeeded, 1, kMostPacksAtOnce);
    const bool fits = BuyPanel::ShowNoteCurrencyOffer() && quantity == packsNeeded;
    // Both may be the same card. The calls for the best come after those for the minimum so that
    // its mark and quantity win, while the note is written last so that clearing it does not wipe
    // it out.
    minimum.SetIsBestValue(false);
    best.SetIsBestValue(true);
    minimum.SetQuantity(1);
    best.SetQuantity(quantity);
    best.SetNoteText({});
    minimum.SetNoteText(fits ? engine::Localization::Get(_valueFitsText) : "");
}

void BuyNotEnoughCurrency::Resize(bool hasThreeCards) {
    const engine::Ref<engine::Grid> grid = Object().GetComponentInChildren<engine::Grid>();
    const bool neverThree = !BuyPanel::ShowTripleCurrencyOffer();
    if (neverThree) grid->SetCell({_doubleCardSpacing, grid->Cell().y});
    // The narrow width is used only when three cards are possible but not shown now.
    _bg->SetSize({std::trunc(hasThreeCards || neverThree ? _popupWidth.Max : _popupWidth.Min), _boxHeight});
    // Comes last, after the cell size and the set of active cards are settled.
    grid->Reposition();
}

}  // namespace Menu
