#pragma once

#include <string>

#include "game/store/popups/BuyEnergy.h"

namespace engine {
class Label;
}  // namespace engine

namespace Menu {

class DialogPopup;
class GiftVIPPopup;

/// Shown when a mission costs more energy than there is: the wait, a refill, and by payer segment the VIP pack or a
/// video.
class NotEnoughEnergy : public BuyEnergy {
public:
    static void Reflect(engine::Type<NotEnoughEnergy>& type);

    using PopupWindow::Show;
    /// While the unlimited period can still be had, its video plays instead. `showType` has no effect.
    void Show(bool beSelf, int showType);

    void OnClickToBuyEnergy();
    void OnClickToVIP();
    void OnClickToClose();
    void DoClose() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnEnergyRose() override;

private:
    void UpdateUI();
    void UpdateEnergyTime();
    std::string WaitText(int cost) const;
    engine::Routine ExplainFirstShortage();

    engine::Ref<engine::Label> _waitEnergyCostLabel;
    engine::Ref<engine::Label> _waitEnergyTimeLabel;
    /// The line that holds both labels and their caption, hidden while no mission is selected. May be unset.
    engine::Ref<engine::SceneObject> _waitEnergyLine;
    std::string _waitEnergyTimeText;
    engine::Ref<DialogPopup> _dialogPopup;
    std::string _dialogFirstOutOfEnergy;
    std::string _dialogFirstOutOfEnergyPaid;
    engine::Ref<engine::SceneObject> _popupRoot;
    engine::Ref<engine::SceneObject> _vipBuyShow;
    engine::Ref<engine::SceneObject> _watchVideo;
    engine::Ref<engine::SceneObject> _watchVideoContent;
    engine::Ref<engine::SceneObject> _btnExit;
    engine::Ref<GiftVIPPopup> _giftVIPPop;

    /// Closing it now counts against the payer score.
    bool beSubScore = false;
    /// Kept from `Show`; nothing reads it.
    int showType = 0;
};

}  // namespace Menu
