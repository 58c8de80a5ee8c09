/*
 * Sets a scale from the camera's aspect each time Apply is called, which enabling does by itself.
 * A later change of the screen's shape has no effect until the next call.
 */
#include "game/delivery/placement/FixedHorizontalScale.h"

#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "game/ui/windows/PanelControl.h"

REGISTER_TYPE(FixedHorizontalScale);

void FixedHorizontalScale::Reflect(engine::Type<FixedHorizontalScale>& type) {
    type.Field("_size", &FixedHorizontalScale::_size);
    type.Field("_referenceCamera", &FixedHorizontalScale::_referenceCamera);
    type.Field("beReferenceUICamera", &FixedHorizontalScale::beReferenceUICamera);
    type.Field("aspectRange", &FixedHorizontalScale::aspectRange);
    type.Method("Apply", &FixedHorizontalScale::Apply);
}

void FixedHorizontalScale::Apply() {
    // The UI camera replaces whatever camera was assigned.
    if (beReferenceUICamera) _referenceCamera = PanelControl::Instance()->_uiCamera;
    if (!_referenceCamera) return;
    // A camera's aspect always follows its viewport here, which is what resetting it would give.
    const float aspect = _referenceCamera->Aspect();
    // Both ends are included, and a list with fewer than two values turns the range off. With the
    // range 1.3 to 1.8, an aspect of 1.5 gives scale 1, while 2.0 with a _size of 0.6 gives 1.2.
    const bool inRange = aspectRange.size() >= 2 && aspect >= aspectRange[0] && aspect <= aspectRange[1];
    Object().SetLocalScale(engine::Vector3(inRange ? 1 : aspect * _size));
}
