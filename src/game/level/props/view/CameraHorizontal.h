#pragma once

#include "engine/scene/Component.h"

/// Keeps how wide its camera sees, whatever the shape of the screen. A value of 0 is taken from the camera.
class CameraHorizontal : public engine::Component {
public:
    static void Reflect(engine::Type<CameraHorizontal>& type);

    /// From side to side, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    /// Half the width of the view.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }

protected:
    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    float _fieldOfView = 0;
    float _orthographicSize = 0;
    /// What the last adjustment was made for.
    float _computedAspect = 0;
    float _computedFieldOfView = 0;
    float _computedOrtographicSize = 0;
};
