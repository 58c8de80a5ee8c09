/*
 * Each store component publishes itself in a static reference when it wakes and names its product
 * list, whose entries come in through reflection.
 */
#include "game/sdk/stores/GP_ChargeConfigBase.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(GP_HUAWEIChargeConfig);
REGISTER_TYPE(GP_MIChargeConfig);

void GP_ChargeConfigBase::Reflect(engine::Type<GP_ChargeConfigBase>& type) {
    type.Field("mGoup", &GP_ChargeConfigBase::mGoup);
}

engine::Ref<GP_HUAWEIChargeConfig> GP_HUAWEIChargeConfig::Instance() {
    // A found component is kept for later calls, while a miss is not remembered and the next call
    // searches again.
    if (!_instance) _instance = engine::FindComponent<GP_HUAWEIChargeConfig>();
    return _instance;
}

void GP_HUAWEIChargeConfig::OnWake() {
    engine::Log::Error("GP_HUAWEIChargeConfig");
    _instance = this;
    // Replaces whatever desc was loaded for the group.
    mGoup.desc = "华为";
}

void GP_MIChargeConfig::OnWake() {
    _instance = this;
    mGoup.desc = "小米";
}
