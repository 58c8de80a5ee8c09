#pragma once

#include "engine/scene/Component.h"

/// With these values the game behaves as it does for players.
struct DebugSwitches {
    /// Content comes from the bundles shipped with the game, and scenes are named by their paths in them.
    bool beLoadBundleFromBasic = false;
    /// No guided tutorial.
    bool beCancleGuide = false;
    bool beUnlockAllLevel = false;
    /// Shows the buttons that win at once. A gift code that unlocks regions turns it on.
    bool beQuickPassLevel = false;
    /// Download buttons request a region instead of caching it.
    bool beRequestSet = false;
    /// No start-up banner, new-region offer or weapon sale.
    bool beClosePushGift = false;
    float weaponBuyCostBySoftMul = 1;
    float weaponBuyCostByHardMul = 1;
    bool showLog = true;
    bool beNewSpecialMission = false;
    /// Every bundle counts as ready without being loaded.
    bool BeLoadFromProj = false;
    /// The alternate menus and in-mission interface.
    bool ChangeUIDirection = false;
    /// In the editor only.
    bool KillEffectEnable = true;
    /// The bodies of the dead are switched off.
    bool BeDeadDisable = false;
    /// The rank server is asked with fixed test ids.
    bool BeUseTestUid = false;
    bool initAddCoinAndDiamond = false;
};

/// Holds the debug switches: `--set TestController.beUnlockAllLevel=true`. It wakes before the game loads.
class TestController : public engine::Component, public DebugSwitches {
public:
    static void Reflect(engine::Type<TestController>& type);

    static engine::Ref<TestController> Instance() { return _instance; }
    /// Those of the instance, or the defaults when there is none.
    static const DebugSwitches& Switches();
    /// Factors on prices and rewards.
    static float SoftMul() { return Switches().weaponBuyCostBySoftMul; }
    static float HardMul() { return Switches().weaponBuyCostByHardMul; }

protected:
    void OnWake() override { _instance = this; }

private:
    static inline engine::Ref<TestController> _instance;
};
