#pragma once

#include <string>
#include <vector>

#include "game/ui/windows/Window.h"

class RifleView;

namespace engine {
class Grid;
class TextFace;
}  // namespace engine

namespace Menu {

class ButtonDialogPopup;
class Control;
class Screen;
class Upgrades;
class WeaponInfo;

/// The screen from which every other is reached: the equipped weapon on its stand, the markers of ready
/// upgrades and of sales, and the daily gifts with their countdown to midnight.
class Hub : public Window {
public:
    static void Reflect(engine::Type<Hub>& type);

    void UpdateUI();
    void UpdateGift();
    void UpdateWeapon();
    /// Nothing starts it.
    engine::Routine ShowSilencerReminder();

    void OnClickToStore();
    void OnClickToWatchVideoWeapon();
    void OnClickToDailyDiamondsGift();
    void OnClickToDailyCoinsGift();
    void OnClickToMonthlyGift();
    void OnClickToSniperCertificatePack();

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    bool AnyUpgradeReady() const;
    void NoteSilencerReminder();

    engine::Ref<RifleView> _rifleView;
    engine::Ref<WeaponInfo> _weaponInfo;
    engine::Ref<Upgrades> _upgrades;
    engine::Ref<engine::SceneObject> _ordersReady;
    engine::Ref<engine::SceneObject> _arsenalDiscount;
    engine::Ref<engine::SceneObject> _arsenalBlowout;
    std::vector<engine::Ref<engine::TextFace>> _arsenalDiscountLabels;
    std::string _discountText;
    engine::Ref<engine::SceneObject> _btnGiftDailyCoin;
    engine::Ref<engine::TextFace> _giftDialyCoinLimitTime;
    engine::Ref<engine::SceneObject> _btnGiftDailyDiamond;
    engine::Ref<engine::TextFace> _giftDialyDiamondLimitTime;
    engine::Ref<engine::SceneObject> _btnWeaponWatchVideo;
    engine::Ref<engine::SceneObject> _defaultMonthlyBtn;
    engine::Ref<engine::Grid> _giftBtnsGrid;
    engine::Ref<engine::SceneObject> _sniperCertificateBtn;
    engine::Ref<ButtonDialogPopup> _buttonDialogPopup;
    engine::Ref<Control> _control;
    engine::Ref<Screen> _upgradeScreen;
};

}  // namespace Menu
