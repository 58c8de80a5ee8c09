/*
 * Holds one reference for each window, popup and manager that other features open, and hands the
 * whole set out through a static instance. The instance is set when the component wakes, so
 * callers have to come after that and test it, and then the field they want, before using either.
 * The fields carry no logic of their own: showing, closing and stacking stay with the windows and
 * managers they point to.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/ui/windows/ComponentOn.h"

// These two live in the global namespace, unlike the groups below. A declaration in the wrong
// namespace would name a different type that has no definition, and the error would show only
// where the type is used.
class PVPBriefing;
class TopBarUI;

namespace GameScreen {
class PVPSettle;
class ScreenManager;
}  // namespace GameScreen

namespace Menu {
// Declarations are enough for the fields, so this header does not pull in the popups' own headers.
// A caller that uses a popup's methods has to include that popup's header itself.
class ArsenalCategories;
class BuyMoney;
class BuyMoneyByMonthly;
class BuyWeaponThanks;
class Control;
class GetRewardPopup;
class GiftCoinDiscountPackPopup;
class GiftDailyCoinPackPopup;
class GiftDailyDiamondPackPopup;
class GiftDiamondDiscountPackPopup;
class GiftMidGamePackPopup;
class GiftMonthlyPackPopup;
class GiftSniperCertificatePackPopup;
class GiftSniperPackPopup;
class GiftStartPackPopup;
class GiftVIPPopup;
class LoadingPopup;
class NetworkingTipPopup;
class NotEnoughEnergy;
class NotEnoughPVPEnergy;
class TournamentBuyEnergy;
class Options;
class PVPCountryFlag;
class PVPGradeChangePopup;
class PVPGradeInfoPopup;
class PVPLevelInfoPopup;
class PVPPlayUserInfoPopup;
class PVPReady;
class PVPWorldRankRewardPopup;
class PacksStore;
class PlayerHeadPopup;
class PlayerNamePopup;
class PopupWindow;
class QuitConfirm;
class RatingPopup;
class Screen;
class Upgrades;
class VideoBonusPopup;
class WatchVideoWeaponPopup;
class WeaponInfo;
class WindowManager;
}  // namespace Menu

namespace engine {
class Camera;
}

/// The registry through which every feature reaches the windows and popups of the loaded interface:
/// `PanelControl::Instance()->_getRewardPop->Show(...)`. The menus and a mission each have their own, and what a scene
/// lacks tests false.
class PanelControl : public engine::Component {
public:
    // A field added below needs its own entry in the body of this method, since nothing derives
    // the list from the class.
    static void Reflect(engine::Type<PanelControl>& type);
    /// Empty once its scene is gone.
    static engine::Ref<PanelControl> Instance() { return _instance; }

    ComponentOn<Menu::Control> _menuControl;
    ComponentOn<TopBarUI> _topBarUI;
    ComponentOn<Menu::WeaponInfo> _weaponInfo;
    ComponentOn<Menu::Upgrades> _weaponUpgrades;
    ComponentOn<GameScreen::ScreenManager> _screenManager;
    // The manager of the popups, as distinct from `_screenManager`, which has another type from
    // another namespace.
    ComponentOn<Menu::WindowManager> popUpManager;
    ComponentOn<engine::Camera> _uiCamera;
    // The three `Menu::Screen` fields hold sets of windows and not windows, so they have no
    // `Show`; a screen is opened by passing it to a navigator's `ShowScreen`.
    ComponentOn<Menu::Screen> _hub;
    ComponentOn<Menu::Screen> _weaponBookScreen;
    ComponentOn<Menu::Screen> _pvpScreen;
    ComponentOn<Menu::ArsenalCategories> arsenalCategories;
    ComponentOn<Menu::PVPReady> _pvpReady;
    ComponentOn<PVPBriefing> _pvpBriefing;
    ComponentOn<GameScreen::PVPSettle> _pvpSettle;
    ComponentOn<Menu::QuitConfirm> quitConfirm;
    ComponentOn<Menu::BuyMoney> _buyMoney;
    ComponentOn<Menu::BuyMoneyByMonthly> _buyMoneyByMonthly;
    // Showing this popup and blocking input are separate calls: `SetLockInput` only switches the
    // locker object and leaves the popup's own visibility alone.
    ComponentOn<Menu::LoadingPopup> _loadingView;
    ComponentOn<Menu::RatingPopup> _ratingPop;
    ComponentOn<Menu::PacksStore> _packStore;
    ComponentOn<Menu::Options> _options;
    ComponentOn<Menu::PlayerHeadPopup> _playerHead;
    ComponentOn<Menu::PlayerNamePopup> _playerName;
    ComponentOn<Menu::NotEnoughEnergy> _notEnouthEnergy;
    ComponentOn<Menu::GiftCoinDiscountPackPopup> _giftCoinDiscountPack;
    ComponentOn<Menu::GiftDiamondDiscountPackPopup> _giftDiamondDiscountPack;
    ComponentOn<Menu::GiftVIPPopup> _giftVIP;
    ComponentOn<Menu::GiftStartPackPopup> _giftStartPackage;
    ComponentOn<Menu::GiftMidGamePackPopup> _giftMidPackage;
    ComponentOn<Menu::GiftSniperPackPopup> _giftSniperPackage;
    ComponentOn<Menu::GiftDailyDiamondPackPopup> _giftDailyDiamondPackage;
    ComponentOn<Menu::GiftDailyCoinPackPopup> _giftDailyCoinPackage;
    ComponentOn<Menu::VideoBonusPopup> giftVideoPop;
    ComponentOn<Menu::WatchVideoWeaponPopup> watchVideoWeaponPopup;
    ComponentOn<Menu::GiftMonthlyPackPopup> _giftMothlyPack;
    ComponentOn<Menu::GiftSniperCertificatePackPopup> _sniperCertificatePack;
    ComponentOn<Menu::BuyWeaponThanks> buyWeaponTanks;
    ComponentOn<Menu::GetRewardPopup> _getRewardPop;
    // Callers get only what the popup base offers, such as `Show`, `Dismiss` and `SetCanDismiss`.
    ComponentOn<Menu::PopupWindow> _waitDownloadPopup;
    ComponentOn<Menu::NetworkingTipPopup> _networkingTips;
    ComponentOn<Menu::PVPCountryFlag> _pvpCountryFlag;
    ComponentOn<Menu::PVPGradeInfoPopup> _pvpGradeInfoPopup;
    ComponentOn<Menu::PVPLevelInfoPopup> _pvpLevelInfoPopup;
    ComponentOn<Menu::PVPGradeChangePopup> _pvpGradeChangePopup;
    ComponentOn<Menu::PVPWorldRankRewardPopup> _pvpWorldRankRewardPopup;
    ComponentOn<Menu::PVPPlayUserInfoPopup> _pvpPlayUserInfoPopup;
    ComponentOn<Menu::NotEnoughPVPEnergy> _notEnoughPVPEnergyPopup;
    ComponentOn<Menu::TournamentBuyEnergy> _tournamentBuyEnergy;

protected:
    // The latest component to wake wins. If a mission's registry wakes after that of the menus,
    // `Instance()` gives the mission's from then on, and since nothing here resets it on teardown,
    // the older one cannot wipe the newer as it goes.
    void OnWake() override { _instance = this; }

private:
    // Being inline, it is one variable shared by every source file that includes this header.
    static inline engine::Ref<PanelControl> _instance;
};
