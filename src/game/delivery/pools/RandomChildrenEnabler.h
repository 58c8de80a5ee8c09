#pragma once

#include <memory>
#include "engine/scene/Component.h"

#include "game/delivery/pools/GameObjectPool.h"
#include "game/delivery/pools/RandomWeight.h"

namespace Framework {

/// Shows all, one or none of its children, by chance, each time its object comes to life.
class RandomChildrenEnabler : public engine::Component, public GameObjectPool::IPoolable {
public:
    static void Reflect(engine::Type<RandomChildrenEnabler>& type);

    void SetChildrenActive(bool active);
    /// One for each direct child, in sibling order: its own `RandomWeight`, else a `DefaultRandomWeight`.
    std::vector<std::shared_ptr<const IRandomWeight>> GetChildrenRandomWeights() const;

    void PoolReset(engine::SceneObject&) override { SetChildrenActive(false); }
    void SetPool(engine::Ref<GameObjectPool>) override {}

protected:
    void OnFirstFrame() override;

private:
    const engine::SceneObject* PickChild() const;

    /// That anything shows.
    float _chance = 1;
    /// That it is only one child.
    float _exclusiveChance = 0;
};

}  // namespace Framework
