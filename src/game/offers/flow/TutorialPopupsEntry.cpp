// What entering the menus brings, one popup after another: the monthly card's days, the certificate's day, the
// login bonus, then one push.

#include "game/app/prefs/UPlayerUtils.h"
#include "game/content/profile/Profile.h"
#include "game/events/daily/DailyBonus.h"
#include "game/events/daily/DailyBonusPopup.h"
#include "game/menus/popups/Options.h"
#include "game/offers/flow/TutorialPopups.h"
#include "game/offers/popups/VideoBonusPopup.h"
#include "game/store/gifts/GiftVIPPopup.h"
#include "game/store/gifts/WeaponPackPopup.h"
#include "game/store/monthly/MonthlyItemData.h"
#include "game/store/packs/SniperCertificatePack.h"
#include "game/store/shortage/DiscountPackPopup.h"
#include "game/store/thanks/BuyWeaponThanks.h"
#include "game/ui/windows/GetRewardPopup.h"
#include "game/ui/windows/PanelControl.h"

namespace Menu {

namespace {

// The flag picks the discount pack that ends the entry cascade: non-zero brings the coin pack
// next, zero the diamond pack. EntryGiftCascade flips it each time it gets that far.
constexpr const char* kCascadeSoftKey = "CheckDailyByPopSoftOrHard";

template <class Popup>
engine::Ref<engine::SceneObject> ObjectOf(const ComponentOn<Popup>& popup) {
    return popup.object;
}

}  // namespace

bool TutorialPopups::CheckDailyByPopSoftOrHard() {
    return UPlayerUtils::GetInt(kCascadeSoftKey) != 0;
}

void TutorialPopups::SetCheckDailyByPopSoftOrHard(bool soft) {
    UPlayerUtils::Save(kCascadeSoftKey, soft ? 1 : 0);
}

// Pays out the monthly card for all the days that are due and shows one reward window for them.
// The routine does not wait for that window to close, so the caller has to.
engine::Routine TutorialPopups::CollectMonthlyCard() {
    const engine::Ref<MonthlyItemData> card = App::User()->DefaultMonthly();
    if (!card || !card->IsPrizeAvailable()) co_return;
    // The count is taken once, before Collect, and serves both the payment and the window. With 3
    // days due, a daily line of 50 is shown as 150.
    const int days = card->DaysToCollect();
    card->Collect(days);
    std::vector<LItemData> rewards;
    for (const LItemData& line : card->DailyRewards()) rewards.emplace_back(line.itemId, days * line.Count());
    PanelControl::Instance()->_getRewardPop->Show(rewards, {}, false, false, true, false);
    AWAIT(engine::NextFrame());
}

// Runs the popups strictly in turn: each step starts only after the windows of the step before it
// have closed, so the order of the awaits is the order that the player sees.
engine::Routine TutorialPopups::OnEnteredMenus(bool isSessionStart) {
    App::SetIsGameing(false);
    AWAIT(engine::NextFrame());
    if (!isSessionStart) App::UploadGame(false);
    const PanelControl& panels = *PanelControl::Instance();
    // The card and the certificate share this one reward window, which is why it is waited for
    // after each of them.
    const auto reward = ObjectOf(panels._getRewardPop);

    AWAIT(CollectMonthlyCard());
    AWAIT(WhileVisible(reward));
    if (const auto certificate = SniperCertificatePack::Instance()) certificate->GetDailyReward(true);
    AWAIT(WhileVisible(reward));

    // After a start the day's check waits for the server's time, which comes a moment after the menus.
    while (App::GetDailyBonus()->IsCheckDue()) AWAIT(engine::NextFrame());
    // Remembers whether the bonus was opened on this entry, because EntryGiftStep takes a
    // different path for each case.
    bool dailyBonusOffered = false;
    if (_dailyBonusPopup && App::GetDailyBonus()->CanGetPrize()) {
        _dailyBonusPopup->Show();
        dailyBonusOffered = true;
    }
    if (_dailyBonusPopup) AWAIT(WhileVisible(&_dailyBonusPopup->Object()));
    // Both windows are tested in one condition, so the loop ends only on a frame when neither is
    // up. Waiting for them one after the other would miss the first one opening again during the
    // second wait.
    while ((_buyWeaponThanks && _buyWeaponThanks->Object().IsActiveSelf()) || (reward && reward->IsActiveSelf()))
        AWAIT(engine::NextFrame());
    if (_optionsScreen) AWAIT(WhileVisible(&_optionsScreen->Object()));

    EntryGiftStep(dailyBonusOffered);
    const std::array gifts{ObjectOf(panels._giftStartPackage),     ObjectOf(panels._giftMidPackage),
                           ObjectOf(panels._giftSniperPackage),    ObjectOf(panels.giftVideoPop),
                           ObjectOf(panels._giftCoinDiscountPack), ObjectOf(panels._giftDiamondDiscountPack)};
    // The lambda refers to the array, which lives in the routine's frame and so stays valid across
    // the awaits. A null entry counts as not visible.
    const auto anyVisible = [&gifts] {
        return std::ranges::any_of(gifts, [](const auto& gift) { return gift && gift->IsActiveSelf(); });
    };
    while (anyVisible()) AWAIT(engine::NextFrame());
    if (!isSessionStart) AWAIT(InterstitialRoutine());
}

}  // namespace Menu
