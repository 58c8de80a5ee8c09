#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/delivery/pools/GameObjectPool.h"

namespace engine {
class RigidBody;
}

/// Throws the rigid bodies below it apart, once, and after a while gathers them up and is removed.
class Exploder : public engine::Component, public Framework::GameObjectPool::IPoolable {
public:
    static void Reflect(engine::Type<Exploder>& type);

    Framework::IPlexaObjectManager& ObjectManager() const;
    void SetPool(engine::Ref<Framework::GameObjectPool> pool) override { _pool = pool; }
    void PoolReset(engine::SceneObject& original) override;

protected:
    void OnFirstFrame() override;

private:
    struct Piece {
        engine::Ref<engine::RigidBody> body;
        engine::Vector3 localPosition;
        engine::Quaternion localRotation;
    };

    void Throw(engine::RigidBody& body) const;
    void Restore();
    void Finish();

    /// In its own axes.
    engine::Vector3 _explosionDirection;
    engine::Vector3 _directionRandomness;
    float _duration = 0;
    engine::Vector3 _rotationRandomness;
    float _showChance = 0;

    std::optional<std::vector<Piece>> _pieces;
    engine::Ref<Framework::GameObjectPool> _pool;
};
