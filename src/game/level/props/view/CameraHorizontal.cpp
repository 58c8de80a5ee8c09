#include "game/level/props/view/CameraHorizontal.h"

#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(CameraHorizontal);

namespace {

/// The angle of a view that is `ratio` times as wide.
float WidenedAngle(float degrees, float ratio) {
    return 2 * std::atan(std::tan(degrees * engine::DegreesToRadians / 2) * ratio) * engine::RadiansToDegrees;
}

}  // namespace

void CameraHorizontal::Reflect(engine::Type<CameraHorizontal>& type) {
    type.Field("_fieldOfView", &CameraHorizontal::_fieldOfView)
        .Field("_orthographicSize", &CameraHorizontal::_orthographicSize);
}

void CameraHorizontal::OnFirstFrame() {
    const engine::Camera& camera = *GetComponent<engine::Camera>();
    if (_orthographicSize == 0) _orthographicSize = camera.OrthographicSize() * camera.Aspect();
    if (_fieldOfView == 0) _fieldOfView = WidenedAngle(camera.FieldOfView(), camera.Aspect());
}

void CameraHorizontal::OnLateFrame() {
    engine::Camera& camera = *GetComponent<engine::Camera>();
    const std::tuple wanted(camera.IsOrthographic(), camera.Aspect(),
                            camera.IsOrthographic() ? _orthographicSize : _fieldOfView);
    if (std::exchange(_applied, wanted) == wanted) return;
    if (camera.IsOrthographic()) return camera.SetOrthographicSize(_orthographicSize / camera.Aspect());
    camera.SetFieldOfView(WidenedAngle(_fieldOfView, 1 / camera.Aspect()));
}
