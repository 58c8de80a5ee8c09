#include "game/delivery/switches/GeneralControl.h"

#include "engine/scene/Reflect.h"
#include "game/sdk/QVNSDK.h"

REGISTER_TYPE(GeneralControl);

void GeneralControl::Reflect(engine::Type<GeneralControl>& type) {
    type.Field("beGeneralControl", &GeneralControl::beGeneralControl).Method("Read", &GeneralControl::Read);
}

void GeneralControl::Read() {
    beGeneralControl = QVNSDK::GetServerParamB("GeneralControl", true);
}
