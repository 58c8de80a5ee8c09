/*
 * Exposes the rig list, the slow-motion curve and its duration to reflection by field name.
 */
#include "game/mission/killcam/KillCamList.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(KillCamList);

void KillCamList::Reflect(engine::Type<KillCamList>& type) {
    type.Field("camList", &KillCamList::camList)
        .Field("normalCurve", &KillCamList::normalCurve)
        .Field("normalTime", &KillCamList::normalTime);
}
