/*
 * Trades one video for diamonds, coins or both. Show stores the show type and the caller's
 * callback, UpdateUI draws the amounts, and OnWatchVideo takes one of two advertising paths
 * depending on the type. After a watched video Reward opens the reward window, which passes true
 * on to the caller, while the close button reports false. A video that was not watched to the end
 * reports nothing and leaves the popup open.
 */
#include "game/offers/popups/VideoBonusPopup.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/Grid.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/content/items/LItemData.h"
#include "game/offers/ADControl.h"
#include "game/tools/UDataSupport.h"
#include "game/ui/windows/GetRewardPopup.h"
#include "game/ui/windows/PanelControl.h"

namespace Menu {

namespace {

constexpr int kBoth = 0, kDiamondsOnly = 1, kCoinsOnly = 2;
// Positions in both the reward list from ADControl and the cells of _rewardList, so the two must
// keep the same order.
constexpr std::size_t kDiamondLine = 0, kCoinLine = 1;

}  // namespace

REGISTER_TYPE(VideoBonusPopup);

void VideoBonusPopup::Reflect(engine::Type<VideoBonusPopup>& type) {
    type.Base<PopupWindow>();
    type.Field("_rewardDiamondLabel", &VideoBonusPopup::_rewardDiamondLabel)
        .Field("_rewardCoinLabel", &VideoBonusPopup::_rewardCoinLabel)
        .Field("rewardGrid", &VideoBonusPopup::rewardGrid)
        .Field("_rewardList", &VideoBonusPopup::_rewardList);
    type.Method("OnWatchVideo", &VideoBonusPopup::OnWatchVideo)
        .Method("OnClickToClose", &VideoBonusPopup::OnClickToClose);
}

void VideoBonusPopup::Show(int showType, engine::Callback<bool> callBack, bool beSelf) {
    _showType = showType;
    _callBack = std::move(callBack);
    _beSelf = beSelf;
    PopupWindow::Show();
    ADControl::instance()->SetEnterGameTimesDaily(0);
    beSubScore = true;
    UpdateUI();
}

void VideoBonusPopup::UpdateUI() {
    const std::vector<LItemData> lines = ADControl::instance()->GetWatchVideoReward(WatchVideoType::主界面弹出视频);
    // The list must hold both lines even when only one is offered, because at throws on a missing
    // index and the labels are filled before any cell is hidden.
    if (_rewardDiamondLabel) _rewardDiamondLabel->SetText(fmt::format("x{0}", lines.at(kDiamondLine).count));
    if (_rewardCoinLabel) _rewardCoinLabel->SetText(fmt::format("x{0}", lines.at(kCoinLine).count));
    // Switches every cell on first, since an earlier showing with another type may have hidden
    // one. The grid is laid out last so that it closes the gap left by a hidden cell.
    for (const auto& cell : _rewardList) cell->SetActive(true);
    if (_showType == kDiamondsOnly && _rewardList.size() > kCoinLine) _rewardList[kCoinLine]->SetActive(false);
    if (_showType == kCoinsOnly && !_rewardList.empty()) _rewardList[kDiamondLine]->SetActive(false);
    if (rewardGrid) rewardGrid->Reposition();
}

void VideoBonusPopup::OnWatchVideo() {
    // Pressing the button is enough to avoid the score entry, whatever becomes of the video.
    beSubScore = false;
    ADControl& ads = *ADControl::instance();
    if (_showType == kDiamondsOnly || _showType == kCoinsOnly) {
        ads.SetWatchVideo(WatchVideoSite::主界面弹出视频,
                          {this,
                           [this](bool watched) {
                               if (!watched) return;
                               std::vector<LItemData> lines =
                                   ADControl::instance()->GetWatchVideoReward(WatchVideoType::主界面弹出视频);
                               // Removes the line that is not offered: type 1 erases index 1 and
                               // keeps the diamonds, type 2 erases index 0 and keeps the coins.
                               lines.erase(lines.begin() + (_showType == kDiamondsOnly ? kCoinLine : kDiamondLine));
                               // This path adds the items itself, and must do so before the list
                               // is moved into Reward. The path for both rewards below only
                               // displays them, as the controlled video call handles the payment.
                               for (const LItemData& line : lines)
                                   UDataSupport::Instance()->AddItemCount(line.id(), line.count);
                               Reward(std::move(lines));
                           }},
                          _beSelf);
        return;
    }
    ads.SetControlWatchVideo(
        WatchVideoType::主界面弹出视频, WatchVideoSite::主界面弹出视频, false,
        {this,
         [this](bool watched) {
             if (watched) Reward(ADControl::instance()->GetWatchVideoReward(WatchVideoType::主界面弹出视频));
         }},
        false, _beSelf);
}

void VideoBonusPopup::Reward(std::vector<LItemData> lines) {
    Dismiss();
    PanelControl::Instance()->_getRewardPop->Show(lines,
                                                  {this,
                                                   [this] {
                                                       // Runs from the reward window's callback, so the
                                                       // caller is not told at the moment the video ends.
                                                       if (_callBack) _callBack(true);
                                                   }},
                                                  true);
}

void VideoBonusPopup::OnClickToClose() {
    Dismiss();
    DoClose();
    if (_callBack) _callBack(false);
}

void VideoBonusPopup::DoClose() {
    if (beSubScore) UserAppraiseScoreManager::Instance()->UpdateUserScore(ScoreType::视频, 0, _beSelf, false);
}

}  // namespace Menu
