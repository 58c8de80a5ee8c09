/*
 * Shows the login bonus week as cards and collects the waiting prize when the window closes.
 * OnEnable fills each card from DailyBonus and subscribes to WillDismiss. The button goes through
 * OnCollect and other ways of closing through CollectDismissing, and both end in Collect. Collect
 * drops the subscription, so one opening does not collect twice.
 */
#include "game/events/daily/DailyBonusPopup.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/app/App.h"
#include "game/content/items/LItemData.h"
#include "game/content/weapons/WeaponData.h"
#include "game/menus/arsenal/stand/WeaponView.h"
#include "game/services/presenters/ToastFactory.h"
#include "game/store/thanks/BuyWeaponThanks.h"
#include "game/ui/windows/GetRewardPopup.h"

REGISTER_TYPE(Menu::DailyBonusCard);
REGISTER_TYPE(Menu::DailyBonusPopup);

namespace Menu {

namespace {

// Object references may be left unset in the content; this helper and Write skip those, so a card
// can be laid out without some of its parts.
void Activate(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void Write(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void DailyBonusCard::Reflect(engine::Type<DailyBonusCard>& type) {
    type.Field("_dayLabel", &DailyBonusCard::_dayLabel)
        .Field("_softPrize", &DailyBonusCard::_softPrize)
        .Field("_hardPrize", &DailyBonusCard::_hardPrize)
        .Field("_weaponPrize", &DailyBonusCard::_weaponPrize)
        .Field("_softAmountLabel", &DailyBonusCard::_softAmountLabel)
        .Field("_hardAmountLabel", &DailyBonusCard::_hardAmountLabel)
        .Field("_weaponNameLabel", &DailyBonusCard::_weaponNameLabel)
        .Field("_collect", &DailyBonusCard::_collect)
        .Field("_collected", &DailyBonusCard::_collected)
        .Field("_next", &DailyBonusCard::_next)
        .Field("_weaponView", &DailyBonusCard::_weaponView)
        .Field("_showContext", &DailyBonusCard::_showContext)
        .Field("_collectedBG", &DailyBonusCard::_collectedBG)
        .Field("_collectBG", &DailyBonusCard::_collectBG)
        .Field("_nextBG", &DailyBonusCard::_nextBG);
}

// Switches on the parts that match the prize type and the state. CardState::Later matches none of
// the three state pairs, so such a card shows no state marker. The day is the number shown to the
// player, counted from 1.
void DailyBonusCard::SetInfo(int day, DailyBonus::PrizeType prizeType, int prizeAmount, CardState state,
                             engine::Ref<WeaponData> weapon) {
    using PrizeType = DailyBonus::PrizeType;
    Write(_dayLabel, engine::Localization::Format("DayFormat", day));
    Activate(_softPrize, prizeType == PrizeType::Soft);
    Activate(_hardPrize, prizeType == PrizeType::Hard);
    Activate(_weaponPrize, prizeType == PrizeType::Weapon);
    Write(_softAmountLabel, std::to_string(prizeAmount));
    Write(_hardAmountLabel, std::to_string(prizeAmount));
    Activate(_collect, state == CardState::Collect);
    Activate(_collectBG, state == CardState::Collect);
    Activate(_collected, state == CardState::Collected);
    Activate(_collectedBG, state == CardState::Collected);
    Activate(_next, state == CardState::Next);
    Activate(_nextBG, state == CardState::Next);
    // The weapon reference is empty for currency prizes, which leaves the view and the name label
    // untouched.
    if (weapon && _weaponView) {
        _weaponView->SetWeapon(weapon);
        Write(_weaponNameLabel, weapon->Title() + " " + weapon->WeaponCategoryText());
    }
    // The shared context object moves onto the background of the card's state. It stays where it
    // is for CardState::Later or when that background is not set.
    if (!_showContext) return;
    engine::Ref<engine::SceneObject> background;
    switch (state) {
        case CardState::Collected: background = _collectedBG; break;
        case CardState::Next: background = _nextBG; break;
        case CardState::Collect: background = _collectBG; break;
        default: return;
    }
    if (!background) return;
    _showContext->SetParent(background.Get(), engine::KeepPose::Local);
    // Clears any offset and scale left from the former parent, so the context sits at the origin
    // of the new one at unit scale.
    _showContext->SetLocalPose(engine::Vector3(0), engine::Quaternion(), engine::Vector3(1));
}

void DailyBonusPopup::Reflect(engine::Type<DailyBonusPopup>& type) {
    type.Base<PopupWindow>()
        .Field("_dailyBonusCards", &DailyBonusPopup::_dailyBonusCards)
        .Field("_btnCollect", &DailyBonusPopup::_btnCollect)
        .Field("_buyWeaponThanks", &DailyBonusPopup::_buyWeaponThanks)
        .Field("_getReward", &DailyBonusPopup::_getReward);
    type.Method("OnCollect", &DailyBonusPopup::OnCollect);
}

void DailyBonusPopup::OnEnable() {
    PopupWindow::OnEnable();
    // Closing the window without the button must still pay the prize, so collecting is tied to the
    // dismissal itself. Collect removes this handler again.
    WillDismiss.Add(this, &DailyBonusPopup::CollectDismissing);
    // DailyBonus must exist by the time the window is enabled, as the pointer is used unchecked.
    const DailyBonus& bonus = *App::GetDailyBonus();
    const std::vector<DailyBonus::Bonus>& sequence = bonus.CurrentBonusSequence();
    for (std::size_t k = 0; k < _dailyBonusCards.size(); ++k) {
        if (!_dailyBonusCards[k]) continue;
        const int day = static_cast<int>(k);
        // Cards after the current day keep this state; CardState::Later is not used here.
        DailyBonusCard::CardState state = DailyBonusCard::CardState::Next;
        if (day < bonus.CurrentDay()) state = DailyBonusCard::CardState::Collected;
        if (day == bonus.CurrentDay()) {
            state = bonus.CanGetPrize() ? DailyBonusCard::CardState::Collect : DailyBonusCard::CardState::Collected;
        }
        // Mirrors the choice made in DailyBonus::CollectBonus and must stay in step with it, or a
        // card would promise another prize than the one given. With six currency prizes, cards 0
        // to 5 show those, and card 6 shows the weapon or, when all are owned, the fixed last
        // bonus.
        if (k < sequence.size()) {
            _dailyBonusCards[k]->SetInfo(day + 1, sequence[k].GetPrizeType(), sequence[k].PrizeValue(), state, {});
        } else if (const engine::Ref<WeaponData> weapon = bonus.CurrentWeaponPrize()) {
            _dailyBonusCards[k]->SetInfo(day + 1, DailyBonus::PrizeType::Weapon, 0, state, weapon);
        } else {
            _dailyBonusCards[k]->SetInfo(day + 1, bonus.LastBonus().GetPrizeType(), bonus.LastBonus().PrizeValue(),
                                         state, {});
        }
    }
    Activate(_btnCollect, bonus.CanGetPrize());
}

void DailyBonusPopup::OnCollect() {
    // Must come before Dismiss: it removes the WillDismiss handler, so this path shows the reward
    // without the toast that CollectDismissing adds.
    Collect();
    Dismiss();
}

void DailyBonusPopup::Collect() {
    // The prize is credited and saved inside this call. The windows below only display it, so one
    // that is not set costs the player nothing. An empty result means no prize was waiting.
    const std::optional<DailyBonus::Prize> prize = App::GetDailyBonus()->CollectBonus();
    if (prize && prize->GetPrizeType() == DailyBonus::PrizeType::Weapon) {
        if (_buyWeaponThanks && prize->WeaponPrize) {
            _buyWeaponThanks->Show(prize->WeaponPrize, prize->WeaponPrize->Title(), "", true, {}, false);
        }
    } else if (prize) {
        // GiveCurrencyPrize returns only Soft or Hard, so everything that is not Soft can be shown
        // as diamonds. PrizeValue includes the test multiplier and so matches the amount credited.
        const ItemID item = prize->GetPrizeType() == DailyBonus::PrizeType::Soft ? ItemID::Coin : ItemID::Diamond;
        if (_getReward) _getReward->Show({LItemData(item, prize->PrizeValue())});
    }
    WillDismiss.RemoveAll(this);
}

void DailyBonusPopup::CollectDismissing(engine::Ref<Window>) {
    Collect();
    App::Toast().Show(engine::Localization::Get("DailyBonusCollectConfirmationToast"));
}

}  // namespace Menu
