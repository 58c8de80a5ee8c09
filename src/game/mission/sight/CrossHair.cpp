/*
 * Hands out the parts of the scope overlay and prepares its textures for the graphics device.
 */
#include "game/mission/sight/CrossHair.h"

#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/TextureWidget.h"
#include "game/mission/sight/SightControl.h"

REGISTER_TYPE(CrossHair);

void CrossHair::Reflect(engine::Type<CrossHair>& type) {
    type.Field("_scopeCam", &CrossHair::_scopeCam)
        .Field("_sightControl", &CrossHair::_sightControl)
        .Field("_crossHairView", &CrossHair::_crossHairView)
        .Field("_focusMask", &CrossHair::_focusMask);
}

void CrossHair::PreparePictures() const {
    // Inactive widgets are included, since the overlay may still be hidden when this runs; a
    // widget without a texture is skipped.
    for (const auto& widget : Object().GetComponentsInChildren<engine::TextureWidget>(engine::Inactive::Include)) {
        if (const engine::Ref<engine::Texture> picture = widget->MainTexture())
            engine::GraphicsDevice::Prepare(*picture);
    }
}
