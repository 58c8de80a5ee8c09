/*
 * Registers the trigger and its authored fields: three binding lists, one per pointer step, and
 * whether it captures the pointer.
 */
#include "engine/widgets/controls/PressTrigger.h"

#include "engine/scene/Reflect.h"

namespace engine {

REGISTER_TYPE(PressTrigger);

void PressTrigger::Reflect(Type<PressTrigger>& type) {
    type.Field("onPress", &PressTrigger::_onPress).Field("onRelease", &PressTrigger::_onRelease);
    type.Field("onClick", &PressTrigger::_onClick).Field("capturesPointer", &PressTrigger::_capturesPointer);
}

}  // namespace engine
