/*
 * Fills the popup that offers the lent weapon after a win. Its SetInfo passes the weapon to the
 * one-time offer, then switches on the panel whose place in the list equals the earned tier and
 * hands it the grade's seconds and discounts. The panel turns those into localized texts.
 */
#include "game/events/daily/DailyMissionWeaponOffer.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/content/weapons/WeaponData.h"

REGISTER_TYPE(DailyMissionPopupTimeLayout);
REGISTER_TYPE(Menu::DailyMissionWeaponOffer);

namespace {

constexpr std::size_t kTiers = 3;

}  // namespace

void DailyMissionPopupTimeLayout::Reflect(engine::Type<DailyMissionPopupTimeLayout>& type) {
    type.Field("_times", &DailyMissionPopupTimeLayout::_times)
        .Field("_playerTime", &DailyMissionPopupTimeLayout::_playerTime)
        .Field("_discounts", &DailyMissionPopupTimeLayout::_discounts);
}

void DailyMissionPopupTimeLayout::SetInfo(float playerTime, const std::vector<int>& discounts, int minInterval,
                                          int maxInterval) {
    using engine::Localization::Format;
    // The cast drops the fraction: 12.9 seconds left read as 12.
    if (_playerTime) _playerTime->SetText(Format("DailyMissionPopUpPlayerTimeFormat", static_cast<int>(playerTime)));
    for (std::size_t i = 0; i < discounts.size() && i < _discounts.size(); ++i) {
        _discounts[i]->SetText(Format("DailyMissionPopUpDiscountFormat", discounts[i]));
    }
    // The bands are written all together or not at all. Bounds of 10 and 20 seconds give the
    // labels 20, then 10 and 20, then 10.
    if (_times.size() < kTiers) return;
    _times[0]->SetText(Format("DailyMissionPopUpMaxTierFormat", maxInterval));
    _times[1]->SetText(Format("DailyMissionPopUpMidTierFormat", minInterval, maxInterval));
    _times[2]->SetText(Format("DailyMissionPopUpMinTierFormat", minInterval));
}

namespace Menu {

void DailyMissionWeaponOffer::Reflect(engine::Type<DailyMissionWeaponOffer>& type) {
    type.Base<OneTimeOfferPopup>().Field("layouts", &DailyMissionWeaponOffer::layouts);
}

void DailyMissionWeaponOffer::SetInfo(engine::Ref<WeaponData> weapon, const std::string& title,
                                      const DailyMission::DailyMissionResult& result) {
    OneTimeOfferPopup::SetInfo(weapon);
    if (_title) _title->SetText(title);
    for (std::size_t tier = 0; tier < layouts.size(); ++tier) {
        const bool earned = static_cast<int>(tier) == result.Tier;
        layouts[tier]->Object().SetActive(earned);
        // MinTier and MaxTier are bounds in seconds, not tiers. Both are ints, so swapping them
        // would still compile but show wrong bands.
        if (earned) layouts[tier]->SetInfo(result.Timeleft, result.Discounts, result.MinTier, result.MaxTier);
    }
}

}  // namespace Menu
