/*
 * Registers the debug switches by name and hands out either the live set or a constant default
 * set.
 */
#include "game/app/TestController.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(TestController);

// Settings address a switch by these strings, so their spelling has to stay as it is, even where
// it looks odd.
void TestController::Reflect(engine::Type<TestController>& type) {
    type.Field("beLoadBundleFromBasic", &TestController::beLoadBundleFromBasic)
        .Field("beCancleGuide", &TestController::beCancleGuide)
        .Field("beUnlockAllLevel", &TestController::beUnlockAllLevel)
        .Field("beQuickPassLevel", &TestController::beQuickPassLevel)
        .Field("beRequestSet", &TestController::beRequestSet)
        .Field("beClosePushGift", &TestController::beClosePushGift)
        .Field("weaponBuyCostBySoftMul", &TestController::weaponBuyCostBySoftMul)
        .Field("weaponBuyCostByHardMul", &TestController::weaponBuyCostByHardMul)
        .Field("showLog", &TestController::showLog)
        .Field("beNewSpecialMission", &TestController::beNewSpecialMission)
        .Field("BeLoadFromProj", &TestController::BeLoadFromProj)
        .Field("ChangeUIDirection", &TestController::ChangeUIDirection)
        .Field("KillEffectEnable", &TestController::KillEffectEnable)
        .Field("BeDeadDisable", &TestController::BeDeadDisable)
        .Field("BeUseTestUid", &TestController::BeUseTestUid)
        .Field("initAddCoinAndDiamond", &TestController::initAddCoinAndDiamond);
}

const DebugSwitches& TestController::Switches() {
    // Static storage keeps the returned reference valid after the call.
    static constexpr DebugSwitches defaults;
    // Before OnWake has stored an instance, callers get the defaults, where both price factors are
    // 1 and leave amounts unchanged.
    return _instance ? *_instance : defaults;
}
