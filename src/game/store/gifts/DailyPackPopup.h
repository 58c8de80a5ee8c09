/*
 * Declares the popup for daily currency packs and its coin and diamond variants, which differ here
 * only in the text key that they pass to the shared constructor.
 */
#pragma once

#include <string>

#include "game/store/gifts/GiftPackPopup.h"

namespace engine {
class Label;
}  // namespace engine

namespace Menu {

/// Sells a currency pack that can be bought once a day.
class DailyPackPopup : public GiftPackPopup {
public:
    static void Reflect(engine::Type<DailyPackPopup>& type);

protected:
    explicit DailyPackPopup(std::string textKey) : _textKey(std::move(textKey)) {}

    void Fill() override;
    void Thank() override;

private:
    engine::Ref<engine::Label> _buyRewardLabel;

    // Localization key of the sentence that Fill completes with the pack's amount; fixed for the
    // popup's life.
    const std::string _textKey;
};

class GiftDailyCoinPackPopup : public DailyPackPopup {
public:
    GiftDailyCoinPackPopup() : DailyPackPopup("DailyCoinsPackageContext") {}
};

class GiftDailyDiamondPackPopup : public DailyPackPopup {
public:
    GiftDailyDiamondPackPopup() : DailyPackPopup("DailyDiamondsPackageContext") {}
};

}  // namespace Menu
