#pragma once

#include "game/ui/windows/PopupWindow.h"

namespace Menu {

class BuyPanel;
class GetRewardPopup;
class StoreItemPack;

/// Sells an energy refill, or gives one for a video, and closes once the energy is full.
class BuyEnergy : public PopupWindow {
public:
    static void Reflect(engine::Type<BuyEnergy>& type);

    void OnClickToWatchVideo();

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnEnergyRose();

    engine::Ref<StoreItemPack> _energyPack;
    engine::Ref<BuyPanel> _buyPanel;
    engine::Ref<GetRewardPopup> _getRewardPops;
};

}  // namespace Menu
