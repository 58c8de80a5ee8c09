/*
 * Writes the amount of a daily pack's first item into the popup's text, and shows that same item
 * as the reward.
 */
#include "game/store/gifts/DailyPackPopup.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "game/store/packs/StoreItemPackData.h"
#include "game/ui/windows/GetRewardPopup.h"
#include "game/ui/windows/PanelControl.h"

namespace Menu {

void DailyPackPopup::Reflect(engine::Type<DailyPackPopup>& type) {
    type.Base<GiftPackPopup>().Field("_buyRewardLabel", &DailyPackPopup::_buyRewardLabel);
}

REGISTER_TYPE(GiftDailyCoinPackPopup);
REGISTER_TYPE(GiftDailyDiamondPackPopup);

void DailyPackPopup::Fill() {
    using engine::Localization::Format;
    // The inner Format turns the amount into text, which the outer one places in the popup's own
    // sentence. Coins and diamonds share the inner key.
    _buyRewardLabel->SetText(Format(_textKey, Format("HardCurrency", Pack()->Items().at(0).Amount())));
}

void DailyPackPopup::Thank() {
    PanelControl::Instance()->_getRewardPop->ShowReward(Pack()->Items().at(0));
}

}  // namespace Menu
