/*
 * Keeps a purchase-confirmation switch that starts as true and lets Read overwrite it with the
 * server parameter of the same name.
 */
#include "game/store/BeShowCostConfirm.h"

#include "engine/scene/Reflect.h"
#include "game/sdk/USDKUtils.h"

REGISTER_TYPE(BeShowCostConfirm);

void BeShowCostConfirm::Reflect(engine::Type<BeShowCostConfirm>& type) {
    type.Field("isShowCostConfirm", &BeShowCostConfirm::isShowCostConfirm).Method("Read", &BeShowCostConfirm::Read);
}

void BeShowCostConfirm::Read() {
    isShowCostConfirm = USDKUtils::UServerData::GetServerParamB("isShowCostConfirm", true);
}
