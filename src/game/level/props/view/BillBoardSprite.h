#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

/// Turns its renderer to face each camera that draws it, and may play a sprite sheet from its bottom-left tile.
class BillBoardSprite : public engine::Component {
public:
    static void Reflect(engine::Type<BillBoardSprite>& type);

    int FrameCount() const { return _tilesX * _tilesY; }
    int CurrentFrame() const { return _currentFrame; }
    void SetCurrentFrame(int frame) { time = static_cast<float>(frame); }
    void Face(engine::Camera& camera);

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    bool _animated = false;
    int _tilesX = 1;
    int _tilesY = 1;
    /// In frames a second.
    float _animationSpeed = 0;
    /// Turns only about its own up axis.
    bool lockUp = false;

    int _currentFrame = 0;
    float time = 0;
};
