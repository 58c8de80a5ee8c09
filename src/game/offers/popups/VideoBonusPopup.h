#pragma once

#include <vector>

#include "game/content/items/LItemData.h"
#include "game/ui/windows/PopupWindow.h"

namespace engine {
class Grid;
class Label;
}  // namespace engine

namespace Menu {

/// The menus' pop-up video: diamonds and coins for one video. Show type 0 pays both through the video kind and its
/// daily limit, 1 only the diamonds and 2 only the coins.
class VideoBonusPopup : public PopupWindow {
public:
    static void Reflect(engine::Type<VideoBonusPopup>& type);

    using PopupWindow::Show;
    void Show(int showType, engine::Callback<bool> callBack, bool beSelf);
    void UpdateUI();
    void OnWatchVideo();
    void OnClickToClose();
    void DoClose() override;

private:
    void Reward(std::vector<LItemData> lines);

    engine::Ref<engine::Label> _rewardDiamondLabel;
    engine::Ref<engine::Label> _rewardCoinLabel;
    engine::Ref<engine::Grid> rewardGrid;
    std::vector<engine::Ref<engine::SceneObject>> _rewardList;
    engine::Callback<bool> _callBack;
    bool _beSelf = false;
    bool beSubScore = false;
    int _showType = 0;
};

}  // namespace Menu
