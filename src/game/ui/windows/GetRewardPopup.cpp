/*
 * Fills the popup with rewards, either in one large cell or in a row of prepared cells, and picks
 * a title from the caller's flags. Showing opens the popup first, then stores the callback, fills
 * the cells, restarts the animations and holds the close button back for a while. The stored
 * callbacks run when the object is disabled, so they do not depend on which way the popup was
 * closed.
 */
#include "game/ui/windows/GetRewardPopup.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/tweens/Tween.h"
#include "game/app/App.h"
#include "game/arena/CountryManager.h"
#include "game/arena/PVPDataManager.h"
#include "game/content/profile/Profile.h"

namespace Menu {

namespace {

// True when the reward equals the whole maximum or the user's energy is full now. With a maximum
// of 10, a reward of 10 always counts, and a reward of 3 counts only while the energy is full. The
// arena's energy is judged by its own maximum.
bool FillsEnergy(const LItemData& reward) {
    const UserSelf::Profile& user = *App::User();
    if (reward.itemId == ItemID::Energy) return user.IsEnergyFull() || reward.Count() == user.MaxEnergy();
    return reward.itemId == ItemID::PVPEnergy && (user.IsPVPEnergyFull() || reward.Count() == user.MaxPVPEnergy());
}

// Titles are optional in the scene, so an unset one is passed over.
void ShowIfPresent(engine::SceneObject* title, bool shown) {
    if (title) title->SetActive(shown);
}

}  // namespace

void GetRewardPopup::RewardItem::Reflect(engine::Type<RewardItem>& type) {
    type.Field("_show", &RewardItem::_show).Field("_soft", &RewardItem::_soft);
    type.Field("_hard", &RewardItem::_hard).Field("_energy", &RewardItem::_energy);
    type.Field("_pvpEnergy", &RewardItem::_pvpEnergy).Field("_rewardNum", &RewardItem::_rewardNum);
    type.Field("_energyEnough", &RewardItem::_energyEnough).Field("_tweener", &RewardItem::_tweener);
}

REGISTER_TYPE(GetRewardPopup);

void GetRewardPopup::Reflect(engine::Type<GetRewardPopup>& type) {
    type.Base<PopupWindow>();
    type.Field("_contentGrid", &GetRewardPopup::_contentGrid).Field("_titleReward", &GetRewardPopup::_titleReward);
    type.Field("_titleRewardVideo", &GetRewardPopup::_titleRewardVideo);
    type.Field("_titleRewardGrade", &GetRewardPopup::_titleRewardGrade);
    type.Field("_titleRewardGradeLabel", &GetRewardPopup::_titleRewardGradeLabel);
    type.Field("_titleRewardMonthly", &GetRewardPopup::_titleRewardMonthly);
    type.Field("_titleRewardSniperCertificate", &GetRewardPopup::_titleRewardSniperCertificate);
    type.Field("_clickClose", &GetRewardPopup::_clickClose);
    type.Field("_delayClick", &GetRewardPopup::_delayClick).Field("_appearTweener", &GetRewardPopup::_appearTweener);
    type.Field("_oneItemShow", &GetRewardPopup::_oneItemShow).Field("_oneItem", &GetRewardPopup::_oneItem);
    type.Field("_rewardItemShowList", &GetRewardPopup::_rewardItemShowList);
    type.Field("_rewardItemShows", &GetRewardPopup::_rewardItemShows);
    type.Field("_appearMusic", &GetRewardPopup::_appearMusic);
}

void GetRewardPopup::Show(const std::vector<LItemData>& dataList, engine::Callback<> dismissed, bool beVideo,
                          bool beGradeUp, bool beMonthly, bool beSniperCertificate) {
    Show();
    // Callbacks are collected, not replaced: if the popup is shown again while still open, both
    // callers hear of the one closing.
    _dismissed.push_back(std::move(dismissed));
    ShowItems(dataList);
    for (const auto& tween : _appearTweener) tween->Restart();
    ShowTitle(beVideo, beGradeUp, beMonthly, beSniperCertificate);
    // A wait left from an earlier showing would otherwise enable the close button before this
    // showing's delay is over.
    _closeDelay.Stop();
    _closeDelay = StartRoutine(EnableCloseLater());
    if (App::AudioEnabled())
        Framework::AudioSourceExtensions::PlayOneShot(*GetComponent<engine::AudioSource>(), _appearMusic);
    // The grid is laid out by a deferred call, after the cells have been switched on or off above.
    CallLater(0, {this, &GetRewardPopup::UpdateUI});
}

void GetRewardPopup::ShowItem(const RewardItem& item, const LItemData& data) {
    item._tweener->Restart();
    item._soft->SetActive(data.itemId == ItemID::Coin);
    item._hard->SetActive(data.itemId == ItemID::Diamond);
    item._energy->SetActive(data.itemId == ItemID::Energy);
    item._pvpEnergy->SetActive(data.itemId == ItemID::PVPEnergy);
    // The amount and the "enough" label exclude each other. A reward of 3 that does not fill the
    // energy reads "x3"; one that does shows the label instead.
    const bool fills = FillsEnergy(data);
    item._energyEnough->Object().SetActive(fills);
    item._rewardNum->Object().SetActive(!fills);
    if (!fills) item._rewardNum->SetText(fmt::format("x{}", data.Count()));
}

void GetRewardPopup::OnDisable() {
    // Taken out first, since a listener may show the popup again with a callback of its own.
    const auto callbacks = std::exchange(_dismissed, {});
    // The base finishes its own closing before the callbacks run, so a callback that opens the
    // popup again does not have that closing run after it.
    engine::Guarded(this, [this] { PopupWindow::OnDisable(); });
    for (const auto& callback : callbacks) engine::Guarded(this, callback);
}

void GetRewardPopup::ShowItems(const std::vector<LItemData>& dataList) {
    // An empty list takes the other branch too: the list is shown with all its cells hidden.
    const bool single = dataList.size() == 1;
    _oneItemShow->SetActive(single);
    _rewardItemShowList->SetActive(!single);
    if (single) return ShowItem(_oneItem, dataList.front());
    // The number of cells set in the scene is the limit. With four cells and six rewards, the last
    // two are not displayed; with two rewards, cells three and four are hidden.
    for (size_t i = 0; i < _rewardItemShows.size(); ++i) {
        _rewardItemShows[i]._show->SetActive(i < dataList.size());
        if (i < dataList.size()) ShowItem(_rewardItemShows[i], dataList[i]);
    }
}

void GetRewardPopup::ShowTitle(bool beVideo, bool beGradeUp, bool beMonthly, bool beSniperCertificate) {
    // The plain title is for calls without a flag. The flags do not exclude one another, so two of
    // them show two titles.
    ShowIfPresent(_titleReward, !beVideo && !beGradeUp && !beMonthly && !beSniperCertificate);
    ShowIfPresent(_titleRewardVideo, beVideo);
    ShowIfPresent(_titleRewardGrade, beGradeUp);
    ShowIfPresent(_titleRewardMonthly, beMonthly);
    ShowIfPresent(_titleRewardSniperCertificate, beSniperCertificate);
    // The grade is read at the time of showing, and only when there is a label to put it in.
    if (beGradeUp && _titleRewardGrade && _titleRewardGradeLabel) {
        const std::string grade =
            CountryManager::Instance()->GetPVPGradeItemName(PVPDataManager::Instance()->GetPVPGrade());
        _titleRewardGradeLabel->SetText(engine::Localization::Format("PVPGradeRewardTitle", grade));
    }
}

engine::Routine GetRewardPopup::EnableCloseLater() {
    _clickClose->SetEnabled(false);
    // Waits in real time, as opposed to game time.
    AWAIT(engine::RealSeconds(_delayClick));
    _clickClose->SetEnabled(true);
}

}  // namespace Menu
