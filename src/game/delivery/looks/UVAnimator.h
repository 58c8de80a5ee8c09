#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Renderer;
class ShaderName;
}  // namespace engine

/// Scrolls a texture on its renderers' own materials.
class UVAnimator : public engine::Component {
public:
    static void Reflect(engine::Type<UVAnimator>& type);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    engine::Vector2 Direction() const { return _direction; }
    void SetDirection(engine::Vector2 direction) { _direction = direction; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Collect(engine::Renderer* renderer);
    engine::ShaderName Property() const;

    float _speed = 0;
    engine::Vector2 _uvStart;
    bool _userStartFromMaterial = false;
    float randomStartX = 0;
    float randomStartY = 0;
    engine::Vector2 _direction;
    /// Empty for the main texture.
    std::string _shaderParamName;
    /// The object's own renderer is then listed twice, and scrolls at double speed.
    bool _affectChilds = false;
    std::vector<engine::Ref<engine::Renderer>> renderers;
};
