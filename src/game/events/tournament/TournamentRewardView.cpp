/*
 * Fills the reward window and passes the collect press back to whoever opened it. Show stores the
 * callback and sets the labels before the window appears, and OnCollect dismisses the window and
 * then runs that callback. While the window is enabled the rifle view is hidden, and disabling the
 * window brings it back.
 */
#include "game/events/tournament/TournamentRewardView.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/text/Localization.h"
#include "game/content/weapons/WeaponData.h"
#include "game/menus/arsenal/stand/RifleView.h"
#include "game/menus/arsenal/stand/WeaponView.h"

namespace Menu {

REGISTER_TYPE(TournamentRewardView);

void TournamentRewardView::Reflect(engine::Type<TournamentRewardView>& type) {
    using Self = TournamentRewardView;
    type.Base<Window>()
        .Field("_weaponView", &Self::_weaponView)
        .Field("_labelDiamonds", &Self::_labelDiamonds)
        .Field("_labelCoins", &Self::_labelCoins)
        .Field("_labelPosition", &Self::_labelPosition)
        .Field("_labelWeapon", &Self::_labelWeapon)
        .Field("_rifleView", &Self::_rifleView);
    type.Method("OnCollect", &Self::OnCollect);
}

void TournamentRewardView::Show(int diamonds, int coins, int position, engine::Ref<WeaponData> weapon,
                                engine::Callback<> onCollect) {
    OnCollectAction = std::move(onCollect);
    if (weapon) {
        _weaponView->SetWeapon(weapon);
        _labelWeapon->SetText(weapon->Title());
    }
    // The coin and diamond labels are required, while the position label may be left unset in a
    // layout that has no place for it.
    _labelCoins->SetText(engine::Localization::Format("SoftCurrency", coins));
    _labelDiamonds->SetText(engine::Localization::Format("HardCurrency", diamonds));
    if (_labelPosition) _labelPosition->SetText(engine::Localization::Format("TournamentPosition", position));
    Window::Show();
}

void TournamentRewardView::OnCollect() {
    // Show must have supplied a callback by now. Throwing before Dismiss leaves the window open
    // instead of closing it with the reward not handed over.
    if (!OnCollectAction) throw std::logic_error("A tournament reward was collected without a collect callback");
    Dismiss();
    OnCollectAction();
}

void TournamentRewardView::OnEnable() {
    Window::OnEnable();
    if (_rifleView) _rifleView->Object().SetActive(false);
}

// The rifle view is switched on regardless of whether it was active before the window opened.
void TournamentRewardView::OnDisable() {
    Window::OnDisable();
    if (_rifleView) _rifleView->Object().SetActive(true);
}

}  // namespace Menu
