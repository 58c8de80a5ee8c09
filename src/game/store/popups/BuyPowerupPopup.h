/*
 * Declares a popup that keeps one powerup and one callback from Show until a purchase, and puts
 * off its layout to the next frame.
 */
#pragma once

#include <vector>

#include "game/ui/windows/PopupWindow.h"

class IBuyable;
class ItemData;

namespace Menu {

class BuyThanks;
class StoreItemPack;

/// Lists the packs below it that hold powerups, and keeps the mission paused meanwhile.
class BuyPowerupPopup : public PopupWindow {
public:
    static void Reflect(engine::Type<BuyPowerupPopup>& type);

    using PopupWindow::Show;
    void Show(engine::Ref<ItemData> powerup, engine::Callback<> gotPowerup);
    void UpdateUI();
    // The callback is taken out before it runs, so a new one that it sets through Show is kept.
    void OnGotPowerup() { std::exchange(_gotPowerup, nullptr)(); }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    std::vector<engine::Ref<StoreItemPack>> Cells() const;
    void OnItemBought(const IBuyable* item);

    engine::Ref<BuyThanks> _buyThanks;

    engine::Ref<ItemData> _powerup;
    engine::Callback<> _gotPowerup;
    bool _needsUpdate = false;
    // Zero also tells OnFrame that there is no stop to enforce.
    float _timeScaleBefore = 0;
};

}  // namespace Menu
