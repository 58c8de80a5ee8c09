/*
 * Reads a flag from the publisher's server parameters, passing true as the default; until Read
 * runs, the field keeps its earlier value.
 */
#include "game/delivery/switches/GeneralControl.h"

#include "engine/scene/Reflect.h"
#include "game/sdk/USDKUtils.h"

REGISTER_TYPE(GeneralControl);

void GeneralControl::Reflect(engine::Type<GeneralControl>& type) {
    type.Field("beGeneralControl", &GeneralControl::beGeneralControl).Method("Read", &GeneralControl::Read);
}

void GeneralControl::Read() {
    beGeneralControl = USDKUtils::UServerData::GetServerParamB("GeneralControl", true);
}
