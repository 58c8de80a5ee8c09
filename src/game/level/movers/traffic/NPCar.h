#pragma once

#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

/// A background car that drives straight at a target, and jumps back to its start when it gets near.
class NPCar : public engine::Component {
public:
    static void Reflect(engine::Type<NPCar>& type);

protected:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

private:
    engine::Ref<engine::SceneObject> _target;
    /// Without one it starts again at the world's origin.
    engine::Ref<engine::SceneObject> _start;
    float _moveSpeed = 5;
    std::vector<engine::Ref<engine::SceneObject>> _models;
    bool _running = true;

    engine::Vector3 _endPos;
    engine::Vector3 _startPos;
    engine::Ref<engine::SceneObject> _modelInstance;
};

/// Paints a car mesh in one colour. Nothing in the game uses it yet.
class NPCarColor : public engine::Component {
public:
    static void Reflect(engine::Type<NPCarColor>& type);

    /// Gives the renderer a copy of its mesh with every vertex in that colour.
    static void SetMeshColor(engine::MeshRenderer* renderer, engine::Color color);

private:
    /// Authored colours to choose from; nothing reads them.
    std::vector<engine::Color> _colors;
};
