#pragma once

#include <string>

#include "game/ui/windows/PopupWindow.h"

namespace engine {
class Label;
}  // namespace engine

namespace Menu {

class BuyPanel;
class StoreItemPack;

/// Shown when an arena match costs more arena energy than there is: the wait, a refill, and by payer segment the VIP
/// pack or a video. It closes itself once the arena energy is full; the back key does not close it.
class NotEnoughPVPEnergy : public PopupWindow {
public:
    static void Reflect(engine::Type<NotEnoughPVPEnergy>& type);

    using PopupWindow::Show;
    /// `beSelf` is whether the player opened it; `showType` has no effect.
    void Show(bool beSelf, int showType);

    void UpdateEnergyTime();
    void UpdateUI();
    void OnEnergyRechargeTimeChanged() { UpdateEnergyTime(); }

    void OnClickToBuyEnergy();
    void OnClickToVIP();
    void OnClickToWatchVideo();
    void OnClickToClose();
    void DoClose() override;

    bool BeSubScore() const { return beSubScore; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void OnEnergyChanged(int oldValue, int newValue);

    engine::Ref<StoreItemPack> _energyPack;
    engine::Ref<engine::Label> _waitEnergyCostLabel;
    engine::Ref<engine::Label> _waitEnergyTimeLabel;
    std::string _waitEnergyTimeText;
    engine::Ref<engine::SceneObject> _popupRoot;
    engine::Ref<BuyPanel> _buyPanel;
    engine::Ref<engine::SceneObject> _vipBuyShow;
    engine::Ref<engine::SceneObject> _watchVideo;
    engine::Ref<engine::SceneObject> _btnExit;
    engine::Ref<engine::SceneObject> _watchVideoContent;

    bool beSubScore = false;
};

}  // namespace Menu
