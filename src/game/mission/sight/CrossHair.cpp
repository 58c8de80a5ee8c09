#include "game/mission/sight/CrossHair.h"

#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "game/mission/sight/SightControl.h"

REGISTER_TYPE(CrossHair);

void CrossHair::Reflect(engine::Type<CrossHair>& type) {
    type.Field("_scopeCam", &CrossHair::_scopeCam)
        .Field("_sightControl", &CrossHair::_sightControl)
        .Field("_crossHairView", &CrossHair::_crossHairView)
        .Field("_focusMask", &CrossHair::_focusMask);
}
