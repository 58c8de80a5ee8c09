#pragma once

#include "engine/widgets/toolkit/Button.h"
#include "engine/widgets/toolkit/Grid.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/content/items/LItemData.h"
#include "game/delivery/audio/AudioClipInfo.h"
#include "game/ui/windows/PopupWindow.h"

namespace Menu {

/// Shows what the player has just received. It grants nothing itself.
class GetRewardPopup : public PopupWindow {
public:
    /// One cell.
    struct RewardItem {
        static void Reflect(engine::Type<RewardItem>& type);

        engine::Ref<engine::SceneObject> _show, _soft, _hard, _energy, _pvpEnergy;
        engine::Ref<engine::Label> _rewardNum;
        /// Stands in for the amount of an energy reward that fills the energy.
        engine::Ref<engine::Label> _energyEnough;
        engine::Ref<engine::Tween> _tweener;
    };

    static void Reflect(engine::Type<GetRewardPopup>& type);

    using PopupWindow::Show;
    /// `dismissed` runs exactly once, when the popup closes in whatever way. The flags choose the title.
    void Show(const std::vector<LItemData>& dataList, engine::Callback<> dismissed = {}, bool beVideo = false,
              bool beGradeUp = false, bool beMonthly = false, bool beSniperCertificate = false);
    /// For one entry of a store pack.
    template <class PackItem>
    void ShowReward(const PackItem& data, engine::Callback<> dismissed = {}) {
        Show({LItemData(data.Item()->itemID(), data.Amount())}, std::move(dismissed));
    }

    void ShowItem(const RewardItem& item, const LItemData& data);
    void UpdateUI() { _contentGrid->Reposition(); }

protected:
    void OnDisable() override;

private:
    void ShowItems(const std::vector<LItemData>& dataList);
    void ShowTitle(bool beVideo, bool beGradeUp, bool beMonthly, bool beSniperCertificate);
    engine::Routine EnableCloseLater();

    engine::Ref<engine::Grid> _contentGrid;
    engine::Ref<engine::SceneObject> _titleReward, _titleRewardVideo, _titleRewardGrade, _titleRewardMonthly,
        _titleRewardSniperCertificate;
    engine::Ref<engine::Label> _titleRewardGradeLabel;
    engine::Ref<engine::Button> _clickClose;
    /// In real seconds.
    float _delayClick = 0;
    std::vector<engine::Ref<engine::Tween>> _appearTweener;
    engine::Ref<engine::SceneObject> _oneItemShow;
    RewardItem _oneItem;
    engine::Ref<engine::SceneObject> _rewardItemShowList;
    std::vector<RewardItem> _rewardItemShows;
    Framework::AudioClipInfo _appearMusic;

    std::vector<engine::Callback<>> _dismissed;
    engine::RoutineHandle _closeDelay;
};

}  // namespace Menu
