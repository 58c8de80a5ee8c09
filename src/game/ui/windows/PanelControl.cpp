/*
 * Publishes the registry's window references to reflection, each under a string key, and sets when
 * the component wakes. The keys are plain literals that the compiler does not compare with the
 * member names, so a renamed member keeps its old key until the literal is changed too. The shared
 * instance is not published, because it is set at waking and is not authored.
 */
#include "game/ui/windows/PanelControl.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(PanelControl);

// The negative order at the end puts this component ahead of those with higher numbers, such as
// the screen navigator at -10. Without it a window could ask for the instance in its own waking
// and find none, or still find the one of the scene before.
void PanelControl::Reflect(engine::Type<PanelControl>& type) {
    type.Field("_menuControl", &PanelControl::_menuControl).Field("_topBarUI", &PanelControl::_topBarUI);
    type.Field("_weaponInfo", &PanelControl::_weaponInfo).Field("_weaponUpgrades", &PanelControl::_weaponUpgrades);
    type.Field("_screenManager", &PanelControl::_screenManager).Field("popUpManager", &PanelControl::popUpManager);
    // `_hub`, `_weaponBookScreen` and `_pvpScreen` share one type, so a key paired with the wrong
    // one of them would still compile.
    type.Field("_uiCamera", &PanelControl::_uiCamera).Field("_hub", &PanelControl::_hub);
    type.Field("_weaponBookScreen", &PanelControl::_weaponBookScreen).Field("_pvpScreen", &PanelControl::_pvpScreen);
    type.Field("arsenalCategories", &PanelControl::arsenalCategories).Field("_pvpReady", &PanelControl::_pvpReady);
    type.Field("_pvpBriefing", &PanelControl::_pvpBriefing).Field("_pvpSettle", &PanelControl::_pvpSettle);
    type.Field("quitConfirm", &PanelControl::quitConfirm).Field("_buyMoney", &PanelControl::_buyMoney);
    type.Field("_buyMoneyByMonthly", &PanelControl::_buyMoneyByMonthly);
    type.Field("_loadingView", &PanelControl::_loadingView);
    type.Field("_ratingPop", &PanelControl::_ratingPop).Field("_packStore", &PanelControl::_packStore);
    type.Field("_options", &PanelControl::_options).Field("_playerHead", &PanelControl::_playerHead);
    // The spelling of `_notEnouthEnergy` is part of the key; correct it in one place only and the
    // key and the member no longer read alike.
    type.Field("_playerName", &PanelControl::_playerName).Field("_notEnouthEnergy", &PanelControl::_notEnouthEnergy);
    type.Field("_giftCoinDiscountPack", &PanelControl::_giftCoinDiscountPack);
    type.Field("_giftDiamondDiscountPack", &PanelControl::_giftDiamondDiscountPack);
    type.Field("_giftVIP", &PanelControl::_giftVIP).Field("_giftStartPackage", &PanelControl::_giftStartPackage);
    type.Field("_giftMidPackage", &PanelControl::_giftMidPackage);
    type.Field("_giftSniperPackage", &PanelControl::_giftSniperPackage);
    type.Field("_giftDailyDiamondPackage", &PanelControl::_giftDailyDiamondPackage);
    type.Field("_giftDailyCoinPackage", &PanelControl::_giftDailyCoinPackage);
    type.Field("giftVideoPop", &PanelControl::giftVideoPop);
    type.Field("watchVideoWeaponPopup", &PanelControl::watchVideoWeaponPopup);
    type.Field("_giftMothlyPack", &PanelControl::_giftMothlyPack);
    type.Field("_sniperCertificatePack", &PanelControl::_sniperCertificatePack);
    type.Field("buyWeaponTanks", &PanelControl::buyWeaponTanks).Field("_getRewardPop", &PanelControl::_getRewardPop);
    // This one is typed as the plain popup base, so the type does not tell which popup belongs
    // here.
    type.Field("_waitDownloadPopup", &PanelControl::_waitDownloadPopup);
    type.Field("_networkingTips", &PanelControl::_networkingTips);
    type.Field("_pvpCountryFlag", &PanelControl::_pvpCountryFlag);
    type.Field("_pvpGradeInfoPopup", &PanelControl::_pvpGradeInfoPopup);
    type.Field("_pvpLevelInfoPopup", &PanelControl::_pvpLevelInfoPopup);
    type.Field("_pvpGradeChangePopup", &PanelControl::_pvpGradeChangePopup);
    type.Field("_pvpWorldRankRewardPopup", &PanelControl::_pvpWorldRankRewardPopup);
    type.Field("_pvpPlayUserInfoPopup", &PanelControl::_pvpPlayUserInfoPopup);
    type.Field("_notEnoughPVPEnergyPopup", &PanelControl::_notEnoughPVPEnergyPopup)
        .Field("_tournamentBuyEnergy", &PanelControl::_tournamentBuyEnergy);
    // Windows look others up as they wake.
    type.Order(-20);
}
