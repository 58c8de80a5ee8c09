/*
 * Answers questions about feature switches through static accessors, so callers need no object in
 * hand. A constant getter returns its literal without touching an object. The other getters go
 * through OwnSwitches() to an Internal method that reads one protected field, and setters write a
 * field directly. The object behind OwnSwitches() must therefore exist before a setter or a
 * field-backed getter runs. Nothing is cached on the way, so a changed field shows at the next
 * read.
 */
#pragma once

#include "game/app/config/ABTest.h"

/// The feature switches, reached through `App`. Some are fixed; the others are fields that only the application
/// object's template sets. Their setters are offered but nothing calls them.
class AppSwitches {
public:
    // Fixed.
    static bool UseZoomSlider() { return true; }
    // Constant, so the value that UpdateLevelsConfig writes to _useTouchControls in a first
    // session does not alter this answer.
    static bool UseTouchControl() { return true; }
    /// Saved, but read by nothing.
    static void SetUseTouchControl(bool value) { OwnSwitches()._useTouchControls = value; }
    // Their setters store a field that the getters ignore.
    static bool BlockUseWeaponTiers() { return true; }
    // The write goes through OwnSwitches(), so it needs the application object even though the
    // getter works without one.
    static void SetBlockUseWeaponTiers(bool value) { OwnSwitches()._blockUseWeaponTiers = value; }
    static bool BlockBuyWeaponTiers() { return true; }
    static void SetBlockBuyWeaponTiers(bool value) { OwnSwitches()._blockBuyWeaponTiers = value; }
    // Stays false whichever group is drawn for ABTest::NewWeaponEvolution, because neither the
    // group nor the field is consulted.
    static bool NewWeaponEvolution() { return false; }
    static void SetNewWeaponEvolution(bool value) { OwnSwitches()._newWeaponEvolution = value; }
    static bool HasSniperCertificatePackage() { return false; }
    // No device query is made, so code that branches on this takes the false side on every device.
    static bool IsIPad() { return false; }

    // Set on the template.
    static bool DisableBallistics() { return OwnSwitches().DisableBallisticInternal(); }
    // The sense is inverted: true switches the feature off, and the initial false leaves it on.
    static void SetDisableBallistics(bool value) { OwnSwitches()._disableBallistic = value; }
    static bool UsePowerups() { return OwnSwitches().UsePowerupsInternal(); }
    static void SetUsePowerups(bool value) { OwnSwitches()._usePowerups = value; }
    // Reads the field alone. The group held for ABTest::DynamicDifficulty is a separate value and
    // does not feed into it.
    static bool DynamicDifficultyEnabled() { return OwnSwitches().DynamicDifficultyEnabledInternal(); }
    static void SetDynamicDifficultyEnabled(bool value) { OwnSwitches()._dynamicDifficulty = value; }
    static bool ComebackGiftsEnabled() { return OwnSwitches().ComebackGiftsEnabledInternal(); }
    static void SetComebackGiftsEnabled(bool value) { OwnSwitches()._comebackGifts = value; }
    static bool NewRegion1Ending() { return OwnSwitches().NewRegion1EndingInternal(); }
    static void SetNewRegion1Ending(bool value) { OwnSwitches()._newRegion1Ending = value; }
    static bool UseNewWeaponCost() { return OwnSwitches().UseNewWeaponCostInternal(); }
    static void SetUseNewWeaponCost(bool value) { OwnSwitches()._useNewWeaponCosts = value; }
    // Kept apart from UseNewWeaponCost: two fields back the two getters, so either can be on
    // without the other.
    static bool UseNewUpgradeCost() { return OwnSwitches().UseNewUpgradeCostInternal(); }
    static void SetUseNewUpgradeCost(bool value) { OwnSwitches()._useNewWeaponUpgradeCosts = value; }
    static bool SuperiorTierWeaponsOnlyBuyableWithHard() {
        return OwnSwitches().SuperiorTierWeaponsOnlyBuyableWithHardInternal();
    }
    static void SetSuperiorTierWeaponsOnlyBuyableWithHard(bool value) {
        OwnSwitches()._superiorTierWeaponsOnlyBuyableWithHard = value;
    }
    static bool UseNewRepetitionReward() { return OwnSwitches().UseNewRepetitionRewardInternal(); }
    static void SetUseNewRepetitionReward(bool value) { OwnSwitches()._useNewRepetitionReward = value; }
    // Backed by _useNewRepetitionRequirement, whose name differs from the accessor's. It is
    // independent of the reward switch above, so turning on one leaves the other as it was.
    static bool UseRepetitionNoRequired() { return OwnSwitches().UseRepetitionNoRequiredInternal(); }
    static void SetUseRepetitionNoRequired(bool value) { OwnSwitches()._useNewRepetitionRequirement = value; }
    static bool MostWantedEnabled() { return OwnSwitches().MostWantedEnabledInternal(); }
    static void SetMostWantedEnabled(bool value) { OwnSwitches()._mostWantedEnabled = value; }
    static bool MonthlyCardsEnabled() { return OwnSwitches().MonthlyCardsEnabledInternal(); }
    static void SetMonthlyCardsEnabled(bool value) { OwnSwitches()._monthlyCardsEnabled = value; }
    static bool KeepV1Store() { return OwnSwitches().KeepV1StoreInternal(); }
    static void SetKeepV1Store(bool value) { OwnSwitches()._keepV1Store = value; }
    static bool BuyUpgradesWithHardCurrencyEnabled() {
        return OwnSwitches().BuyUpgradesWithHardCurrencyEnabledInternal();
    }
    static void SetBuyUpgradesWithHardCurrencyEnabled(bool value) { OwnSwitches()._buyUpgradesWithHard = value; }
    // Gives a variant rather than a yes or no. Code that switches on it has to handle LegacyOff as
    // well as A to F, since LegacyOff is the initial value.
    static ABTestHex IAPPricingGroup() { return OwnSwitches().IapPricingGroupInternal(); }
    static void SetIAPPricingGroup(ABTestHex value) { OwnSwitches()._iapPricingGroup = value; }
    // The number passes through unchanged and without a range check, so keeping it in bounds
    // belongs to the code that indexes with it.
    static int InterstitialConfigIndex() { return OwnSwitches().InterstitialConfigIndexInternal(); }
    static void SetInterstitialConfigIndex(int value) { OwnSwitches()._interstitialConfigIndex = value; }

    // What the properties above read, on the object itself.
    bool DisableBallisticInternal() const { return _disableBallistic; }
    // These reads are not virtual: a derived class changes an answer by writing the field, not by
    // overriding the method.
    bool UsePowerupsInternal() const { return _usePowerups; }
    bool DynamicDifficultyEnabledInternal() const { return _dynamicDifficulty; }
    bool ComebackGiftsEnabledInternal() const { return _comebackGifts; }
    bool NewRegion1EndingInternal() const { return _newRegion1Ending; }
    bool UseNewWeaponCostInternal() const { return _useNewWeaponCosts; }
    bool UseNewUpgradeCostInternal() const { return _useNewWeaponUpgradeCosts; }
    bool SuperiorTierWeaponsOnlyBuyableWithHardInternal() const { return _superiorTierWeaponsOnlyBuyableWithHard; }
    bool UseNewRepetitionRewardInternal() const { return _useNewRepetitionReward; }
    bool UseRepetitionNoRequiredInternal() const { return _useNewRepetitionRequirement; }
    bool MostWantedEnabledInternal() const { return _mostWantedEnabled; }
    bool MonthlyCardsEnabledInternal() const { return _monthlyCardsEnabled; }
    bool KeepV1StoreInternal() const { return _keepV1Store; }
    bool BuyUpgradesWithHardCurrencyEnabledInternal() const { return _buyUpgradesWithHard; }
    ABTestHex IapPricingGroupInternal() const { return _iapPricingGroup; }
    int InterstitialConfigIndexInternal() const { return _interstitialConfigIndex; }

protected:
    // The initial values hold until the template or a setter replaces them, so an object built
    // without a template has these features off. They are protected so that the application class
    // can also write them directly.
    bool _disableBallistic = false;
    bool _usePowerups = false;
    bool _dynamicDifficulty = false;
    bool _comebackGifts = false;
    bool _newRegion1Ending = false;
    bool _useNewWeaponCosts = false;
    bool _useNewWeaponUpgradeCosts = false;
    bool _superiorTierWeaponsOnlyBuyableWithHard = false;
    bool _useNewRepetitionReward = false;
    bool _useNewRepetitionRequirement = false;
    bool _mostWantedEnabled = false;
    bool _monthlyCardsEnabled = false;
    bool _keepV1Store = false;
    bool _buyUpgradesWithHard = false;
    // Starts outside the lettered variants, so an object that was given no group is
    // distinguishable from one in group A.
    ABTestHex _iapPricingGroup = ABTestHex::LegacyOff;
    int _interstitialConfigIndex = 0;
    /// Written by the save, the levels configuration and the setter.
    bool _useTouchControls = false;
    // These three start at the same values that their constant getters return: true, true and
    // false.
    bool _blockUseWeaponTiers = true;
    bool _blockBuyWeaponTiers = true;
    bool _newWeaponEvolution = false;

private:
    /// Those of the application object, which must exist.
    static AppSwitches& OwnSwitches();
};
