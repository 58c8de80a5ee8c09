/*
 * Turns obj off and on again in a routine started at each enabling.
 */
#include "game/ui/small/DelayShow.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(DelayShow);

void DelayShow::Reflect(engine::Type<DelayShow>& type) {
    type.Field("obj", &DelayShow::obj).Field("DelayTime", &DelayShow::DelayTime);
}

engine::Routine DelayShow::HideThenShow() {
    obj->SetActive(false);
    // A delay of 0 skips the wait, so both steps run without a pause.
    if (DelayTime != 0) AWAIT(engine::RealSeconds(DelayTime));
    obj->SetActive(true);
}
