#pragma once

#include <string>
#include <vector>

#include "game/store/shortage/ShortagePopup.h"

namespace engine {
class Label;
class TextureWidget;
}  // namespace engine

namespace Menu {

class BuyPanel;

/// Offers one currency pack out of a list, often two for the price of one.
class DiscountPackPopup : public ShortagePopup {
public:
    /// The numbers are what openers pass. All but ForPayerGrade and OrVideo sell two packs for one charge.
    enum class ShowType { Doubled = 0, ForPayerGrade = 1, OrVideo = 2, ByIndex = 3, ByUniqueId = 4 };

    static void Reflect(engine::Type<DiscountPackPopup>& type);

    using ShortagePopup::Show;
    void Show(int amountNeeded, int shownAs, engine::Callback<> gotCurrency, int packIndex = 1,
              const std::string& packId = {});
    void UpdateUI() override;
    void OnClickToWatchVideo();

protected:
    explicit DiscountPackPopup(StoreCurrency currency);

private:
    Pack GetBestPackageData() const;

    engine::Ref<engine::Label> _choicePackName;
    engine::Ref<engine::Label> _choicePackAmount;
    engine::Ref<engine::Label> _choicePackLastAmount;
    engine::Ref<engine::SceneObject> _discountAmount;
    engine::Ref<engine::SceneObject> _discountDetails;
    engine::Ref<engine::SceneObject> _giftDetails;
    engine::Ref<engine::TextureWidget> _choicePackTexture;
    engine::Ref<BuyPanel> _buyPanel;
    std::vector<Pack> _storeItemPackDatas;
    engine::Ref<engine::SceneObject> _btnWatchVideo;
    engine::Ref<engine::SceneObject> _btnExit;

    const StoreCurrency _soldCurrency;
    int _quality = 1;
    ShowType showType = ShowType::Doubled;
    int changeIndex = 0;
    std::string UniqueId;
};

class GiftCoinDiscountPackPopup : public DiscountPackPopup {
public:
    GiftCoinDiscountPackPopup() : DiscountPackPopup(StoreCurrency::Soft) {}
};

class GiftDiamondDiscountPackPopup : public DiscountPackPopup {
public:
    GiftDiamondDiscountPackPopup() : DiscountPackPopup(StoreCurrency::Hard) {}
};

}  // namespace Menu
