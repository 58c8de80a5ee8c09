#pragma once

#include <deque>
#include <map>
#include <set>

#include "game/delivery/pools/ObjectManagers.h"

namespace engine {
class Collider;
}

namespace Framework {

struct PoolPrepareEntry {
    static void Reflect(engine::Type<PoolPrepareEntry>& type);

    engine::Ref<engine::SceneObject> Prefab;
    int Count = 0;
};

/// Hands out idle copies of templates and takes them back in place of destroying them. Once it is disposed, destroying
/// goes straight to the engine and everything else throws.
class GameObjectPool : public engine::Entity, public IPlexaObjectManager {
public:
    using Object = engine::Ref<engine::SceneObject>;

    /// For components on pooled objects. When a copy is reused, every component on their objects gets its first frame
    /// again.
    class IPoolable {
    public:
        /// The copy is going back to the pool; `original` is this object's counterpart in the template.
        virtual void PoolReset(engine::SceneObject& original) = 0;
        virtual void SetPool(engine::Ref<GameObjectPool> pool) = 0;

    protected:
        ~IPoolable() = default;
    };

    /// With collider queues, colliders are switched two a frame.
    GameObjectPool(Object defaultParent, bool useCollidersQueues);

    /// The object itself, or the one that a component is on.
    static Object GetGameObject(engine::Authored* obj);

    /// These two throw for anything but a scene object; the immediate form also for one that the pool did not hand out.
    void Destroy(engine::Authored* obj, float t) override;
    void DestroyImmediate(engine::Authored* obj) override;

    void PreparePool(engine::Authored* original, int amount);
    void PreparePool(const std::vector<PoolPrepareEntry>& entries);
    /// Whether an idle copy is stored.
    bool Contains(engine::Authored* original) const;

    /// Once a frame.
    void Process();
    /// Destroys the idle copies.
    void Clear();
    /// Destroys every copy it holds. A second call throws, as everything else does then.
    void Dispose();
    void DebugDumpLog() const;

protected:
    engine::Authored& MakeCopy(engine::Authored& original, const engine::Placement& placement) override;

private:
    struct IdleCopies {
        Object original;
        std::vector<Object> copies;
    };
    struct LiveCopy {
        Object copy;
        Object original;
    };
    struct TimedReturn {
        Object copy;
        float secondsLeft = 0;
    };
    struct ColliderQueueEntry {
        Object Go;
        std::deque<engine::Ref<engine::Collider>> Colliders;
    };

    void RequireUsable() const;
    Object NewCopy(engine::SceneObject& original, const engine::Placement& placement);
    Object TakeIdleCopy(const engine::SceneObject& original);
    void Store(Object copy, engine::SceneObject& original);
    void Activate(engine::SceneObject& copy, engine::SceneObject& original);
    void Deactivate(engine::SceneObject& copy, engine::SceneObject& original) const;
    void CountDown();
    void Expire(Object copy);
    void SendRestarts();
    static ColliderQueueEntry CollidersOf(engine::SceneObject& copy);
    void SwitchColliders(std::deque<ColliderQueueEntry>& queue, bool on);

    // The maps and the set go by instance ids.
    std::map<int, IdleCopies> _pool;
    std::map<int, LiveCopy> _instances;
    std::map<int, TimedReturn> _objectsToDestroy;
    /// Made by the engine and never yet returned, so the engine itself gives them their first frame.
    std::set<int> _newObjects;
    std::deque<Object> _objectsToRestart;
    std::vector<Object> _tempObjectsToRemove;
    std::deque<ColliderQueueEntry> _activationQueue;
    std::deque<ColliderQueueEntry> _deactivationQueue;
    Object _defaultParent;
    bool _useCollidersQueues;
    bool _isDisposed = false;
};

}  // namespace Framework
