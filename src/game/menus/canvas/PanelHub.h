/*
 * Declares the hub panel with its separate refresh steps, so that each event redraws only the part
 * it concerns. The panel holds the shared weapon block by reference and has to send it away itself
 * in Dismiss.
 */
#pragma once

#include "game/menus/canvas/BasePanel.h"

namespace engine {
class TextFace;
}

namespace Menu {

class UWeaponInfo;

/// The hub panel of the canvas menus: the equipped weapon's stats, the ready marker and the daily gifts.
class PanelHub : public BasePanel {
public:
    static constexpr const char* PanelName = "Hub";

    static void Reflect(engine::Type<PanelHub>& type);

    // Recomputes only the marker for ready orders; gifts and weapon have their own methods.
    void UpdateUI();
    void UpdateGift();
    void UpdateWeapon();
    /// Nothing starts it.
    engine::Routine ShowSilencerReminder();

    void OnClickToStart();
    void OnClickToStore();
    void OnClickToWatchVideoWeapon();
    void OnClickToDailyDiamondsGift();
    void OnClickToDailyCoinsGift();
    void Dismiss() override;

protected:
    void OnWake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;

private:
    // May be left empty: OnEnable then takes the shared block, which other panels use and set up
    // too.
    engine::Ref<UWeaponInfo> _weaponInfo;
    engine::Ref<engine::SceneObject> _ordersReady;
    engine::Ref<engine::SceneObject> _btnWeaponWatchVideo;
    engine::Ref<engine::SceneObject> _btnGiftDailyDiamond;
    engine::Ref<engine::TextFace> _giftDialyDiamondLimitTime;
    engine::Ref<engine::SceneObject> _btnGiftDailyCoin;
    engine::Ref<engine::TextFace> _giftDialyCoinLimitTime;
};

}  // namespace Menu
