#pragma once

#include "engine/scene/Component.h"

/// Gives a scope's lens a small picture that slides as the view turns.
class ScopeRender : public engine::Component {
public:
    static void Reflect(engine::Type<ScopeRender>& type);

    /// Takes the picture from the view target.
    void RenderScope();

protected:
    void OnFrame() override;

private:
    engine::Ref<engine::SceneObject> _viewTarget;
    float _fov = 0;
    engine::Vector2 _imageScale;
    float _offsetSpeed = 0;
    engine::Vector2 _startingOffset;
    engine::Vector3 _startForward;
};
