/*
 * Holds a camera's horizontal extent steady by recomputing its vertical one when the aspect
 * changes. The first frame fills in targets left at 0, and each late frame compares the aspect and
 * the target with those last applied. Orthographic and perspective cameras have separate targets
 * but share the remembered aspect.
 */
#include "game/level/props/view/CameraHorizontal.h"

#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(CameraHorizontal);

void CameraHorizontal::Reflect(engine::Type<CameraHorizontal>& type) {
    type.Field("_fieldOfView", &CameraHorizontal::_fieldOfView)
        .Field("_orthographicSize", &CameraHorizontal::_orthographicSize);
}

void CameraHorizontal::OnFirstFrame() {
    const engine::Camera& camera = *GetComponent<engine::Camera>();
    // A vertical half size of 5 at an aspect of 2 gives a half width of 10.
    if (_orthographicSize == 0) _orthographicSize = camera.OrthographicSize() * camera.Aspect();
    if (_fieldOfView == 0) _fieldOfView = engine::WidenedFieldOfView(camera.FieldOfView(), camera.Aspect());
}

void CameraHorizontal::OnLateFrame() {
    engine::Camera& camera = *GetComponent<engine::Camera>();
    // Until the aspect or a target changes, others may set the camera.
    if (camera.IsOrthographic()) {
        // The remembered values start at 0, so the first late frame adjusts the camera even if
        // nothing has changed.
        if (camera.Aspect() == _computedAspect && _computedOrtographicSize == _orthographicSize) return;
        // A half width of 10 needs 5 at an aspect of 2, but 6.25 at 1.6.
        camera.SetOrthographicSize(_orthographicSize / camera.Aspect());
        _computedOrtographicSize = _orthographicSize;
    } else {
        if (camera.Aspect() == _computedAspect && _computedFieldOfView == _fieldOfView) return;
        // Turns the horizontal angle back into the camera's own one for the current aspect.
        camera.SetFieldOfView(engine::WidenedFieldOfView(_fieldOfView, 1, camera.Aspect()));
        _computedFieldOfView = _fieldOfView;
    }
    _computedAspect = camera.Aspect();
}
