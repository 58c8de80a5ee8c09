#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Camera;

/// Makes the texture widget on its object show what a camera sees, for as long as that camera is on.
class CameraPicture : public Component {
public:
    static void Reflect(Type<CameraPicture>& type);

protected:
    void OnWake() override;
    void OnLateFrame() override;
    void OnDestroy() override;

private:
    Ref<Camera> _camera;
    Vector2 _pixels{512, 512};
};

}  // namespace engine
