/*
 * Lends out copies of template objects and takes them back for reuse. Idle copies wait in _pool
 * under their template's instance id, live ones are listed in _instances under their own, and
 * DestroyImmediate moves a copy from the second to the first. Destroy only starts a timer, so
 * Process has to run once a frame to bring copies home, restart reused ones and switch colliders.
 * After Dispose both destroy calls go straight to the engine, while making, preparing, processing
 * and clearing throw.
 */
#include "game/delivery/pools/GameObjectPool.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"

namespace Framework {
namespace {

using Poolables = std::vector<engine::Ref<GameObjectPool::IPoolable>>;

// Holds for each of the two queues, so one Process call changes up to 2 colliders off and 2 on.
constexpr int ColliderChangesPerFrame = 2;

/// Visits the objects of a copy that carry poolables, each with the template's object at the same child position.
template <class Action>
void RecursePoolables(engine::SceneObject& go, engine::SceneObject& original, const Action& action) {
    if (const Poolables poolables = go.GetComponents<GameObjectPool::IPoolable>(); !poolables.empty()) {
        action(go, poolables, original);
    }
    // Children are paired by position, and the shorter side ends the walk: if a copy has 3
    // children and its template 2, the third is not visited.
    for (int i = 0; i < std::min(go.ChildCount(), original.ChildCount()); ++i) {
        RecursePoolables(go.Child(i), original.Child(i), action);
    }
}

// A component is refused here, although MakeCopy accepts one as its original.
engine::SceneObject& RequireSceneObject(engine::Authored& obj) {
    if (auto* object = dynamic_cast<engine::SceneObject*>(&obj)) return *object;
    throw std::invalid_argument("Pool only supports destroying GameObjects");
}

std::string NameOrGone(const engine::SceneObject* object) {
    return object ? object->Name() : "null";
}

}  // namespace

void PoolPrepareEntry::Reflect(engine::Type<PoolPrepareEntry>& type) {
    type.Field("_prefab", &PoolPrepareEntry::Prefab).Field("_count", &PoolPrepareEntry::Count);
}

GameObjectPool::GameObjectPool(Object defaultParent, bool useCollidersQueues)
    : _defaultParent(defaultParent), _useCollidersQueues(useCollidersQueues) {}

// A component stands for the object it sits on. Null, or anything else, gives null.
GameObjectPool::Object GameObjectPool::GetGameObject(engine::Authored* obj) {
    if (const auto* component = dynamic_cast<engine::Component*>(obj)) return &component->Object();
    return dynamic_cast<engine::SceneObject*>(obj);
}

void GameObjectPool::RequireUsable() const {
    if (_isDisposed) throw std::logic_error("Framework.GameObjectPool is disposed");
}

engine::Authored& GameObjectPool::MakeCopy(engine::Authored& original, const engine::Placement& placement) {
    RequireUsable();
    engine::SceneObject& model = *GetGameObject(&original);
    // Only a reused copy is posed and activated here; a new one gets its placement from the clone.
    Object copy = TakeIdleCopy(model);
    if (copy) {
        copy->SetPosition(placement.posed ? placement.position : model.Position());
        copy->SetRotation(placement.posed ? placement.rotation : model.Rotation());
        Activate(*copy, model);
    } else {
        copy = NewCopy(model, placement);
    }
    // This entry is what later lets DestroyImmediate accept the copy and find its template.
    _instances[copy->InstanceId()] = {copy, &model};
    if (&original == &model) return *copy;
    // The caller asked with a component, so it gets the component of the same type name on the
    // copy.
    return *copy->GetComponent(original.Reflection().name);
}

GameObjectPool::Object GameObjectPool::NewCopy(engine::SceneObject& original, const engine::Placement& placement) {
    const Object copy = static_cast<engine::SceneObject*>(&engine::Clone(original, placement));
    if (_defaultParent) copy->SetParent(_defaultParent);
    // Marks a copy that has not yet been returned; Activate reads the mark and DestroyImmediate
    // clears it.
    _newObjects.insert(copy->InstanceId());
    RecursePoolables(*copy, original, [this](auto&, const Poolables& poolables, auto&) {
        // Done once in a copy's life, as reuse does not pass through here.
        for (const auto& poolable : poolables) poolable->SetPool(this);
    });
    return copy;
}

GameObjectPool::Object GameObjectPool::TakeIdleCopy(const engine::SceneObject& original) {
    const auto stored = _pool.find(original.InstanceId());
    if (stored == _pool.end()) return nullptr;
    // Takes the copy stored last. The list is not empty, because an entry is erased together with
    // its last copy; Contains relies on that too.
    const Object copy = stored->second.copies.back();
    stored->second.copies.pop_back();
    if (stored->second.copies.empty()) _pool.erase(stored);
    return copy;
}

void GameObjectPool::Store(Object copy, engine::SceneObject& original) {
    // The entry is made with the template's first idle copy; later ones join it.
    _pool.try_emplace(original.InstanceId(), IdleCopies{&original}).first->second.copies.push_back(copy);
}

void GameObjectPool::Activate(engine::SceneObject& copy, engine::SceneObject& original) {
    copy.SetActive(true);
    // A prepared copy on its first use is still marked as new and gets no restart. One that has
    // been returned before has its first frame run again by SendRestarts.
    if (!_newObjects.contains(copy.InstanceId())) {
        RecursePoolables(copy, original, [this](auto& go, auto&, auto&) { _objectsToRestart.emplace_back(go); });
    }
    if (_useCollidersQueues) _activationQueue.push_back(CollidersOf(copy));
}

void GameObjectPool::Deactivate(engine::SceneObject& copy, engine::SceneObject& original) const {
    copy.SetActive(false);
    // Each poolable is reset against its counterpart in the template. Only colliders on objects
    // that carry poolables are switched off here.
    RecursePoolables(copy, original, [this](engine::SceneObject& go, const Poolables& poolables, auto& counterpart) {
        for (const auto& poolable : poolables) poolable->PoolReset(counterpart);
        const auto collider = go.GetComponent<engine::Collider>();
        if (_useCollidersQueues && collider) collider->SetEnabled(false);
    });
}

void GameObjectPool::Destroy(engine::Authored* obj, float t) {
    if (!obj) return;
    engine::SceneObject& copy = RequireSceneObject(*obj);
    if (_isDisposed) return engine::Destroy(obj, t);
    // A second call for the same copy replaces the earlier delay. Even a delay of 0 waits for the
    // next Process.
    _objectsToDestroy[copy.InstanceId()] = {&copy, t};
}

void GameObjectPool::DestroyImmediate(engine::Authored* obj) {
    if (!obj) return;
    engine::SceneObject& copy = RequireSceneObject(*obj);
    if (_isDisposed) return engine::DestroyNow(obj);
    // Taking the entry out first means that a second return of the same copy throws, like one the
    // pool never made.
    const auto live = _instances.extract(copy.InstanceId());
    if (!live) throw std::invalid_argument(copy.Describe() + " wasn't created with the pool");

    // Nothing that was pending may reach the copy in its next life.
    const auto isThisCopy = [&](const ColliderQueueEntry& entry) { return entry.Go == &copy; };
    _objectsToDestroy.erase(copy.InstanceId());
    std::erase_if(_activationQueue, isThisCopy);
    std::erase_if(_deactivationQueue, isThisCopy);
    // Restarts are queued for single objects inside a copy, so its children have to be matched as
    // well.
    std::erase_if(_objectsToRestart, [&](const Object& go) { return go && go->IsWithin(&copy); });
    _newObjects.erase(copy.InstanceId());

    engine::SceneObject& original = *live.mapped().original;
    Deactivate(copy, original);
    copy.SetParent(_defaultParent);
    Store(&copy, original);
}

void GameObjectPool::PreparePool(engine::Authored* original, int amount) {
    RequireUsable();
    engine::SceneObject& model = *GetGameObject(original);
    for (int i = 0; i < amount; ++i) {
        const Object copy = NewCopy(model, {});
        if (_useCollidersQueues) {
            // All colliders go off, not just those beside poolables, because Activate will queue
            // every one of them to be switched on.
            for (const auto& collider : CollidersOf(*copy).Colliders) collider->SetEnabled(false);
        }
        // Prepared copies go straight to the idle store and do not appear in _instances until
        // MakeCopy hands them out.
        Deactivate(*copy, model);
        Store(copy, model);
    }
}

void GameObjectPool::PreparePool(const std::vector<PoolPrepareEntry>& entries) {
    for (const PoolPrepareEntry& entry : entries) PreparePool(entry.Prefab, entry.Count);
}

bool GameObjectPool::Contains(engine::Authored* original) const {
    const Object model = GetGameObject(original);
    return model && _pool.contains(model->InstanceId());
}

void GameObjectPool::Process() {
    RequireUsable();
    // Timers come first, so a copy that expires now can have its first colliders switched off in
    // the same call.
    CountDown();
    SendRestarts();
    SwitchColliders(_deactivationQueue, false);
    SwitchColliders(_activationQueue, true);
}

void GameObjectPool::CountDown() {
    if (_objectsToDestroy.empty()) return;
    for (auto& [id, timer] : _objectsToDestroy) {
        timer.secondsLeft -= engine::Time::Delta();
        // Collected first and handled after the loop, since returning a copy erases from this same
        // map. A delay of 0.05 with frames of 0.02 seconds runs out in the third call.
        if (timer.secondsLeft <= 0) _tempObjectsToRemove.push_back(timer.copy);
    }
    std::erase_if(_objectsToDestroy, [](const auto& entry) { return entry.second.secondsLeft <= 0; });
    // Kept between frames, so that the step allocates nothing once it has grown.
    for (const Object& copy : _tempObjectsToRemove) {
        if (copy) Expire(copy);
    }
    _tempObjectsToRemove.clear();
}

void GameObjectPool::Expire(Object copy) {
    ColliderQueueEntry entry = _useCollidersQueues ? CollidersOf(*copy) : ColliderQueueEntry();
    // A copy with colliders stays live until SwitchColliders has worked through them; one without,
    // or a pool without queues, returns it at once.
    if (!entry.Colliders.empty()) return _deactivationQueue.push_back(std::move(entry));
    engine::Guarded(copy, [&] { DestroyImmediate(copy); });
}

void GameObjectPool::SendRestarts() {
    while (!_objectsToRestart.empty()) {
        const Object go = _objectsToRestart.front();
        // Removed before the calls, because a component's first frame may return copies and so
        // change this queue.
        _objectsToRestart.pop_front();
        if (!go) continue;
        // Every component of the object starts again, not only its poolables. One of them may
        // remove another, hence the check inside the loop.
        for (const auto& component : go->GetComponents<engine::Component>()) {
            if (component) engine::Guarded(component, [&] { component->OnFirstFrame(); });
        }
    }
}

GameObjectPool::ColliderQueueEntry GameObjectPool::CollidersOf(engine::SceneObject& copy) {
    const auto colliders = copy.GetComponentsInChildren<engine::Collider>(engine::Inactive::Include);
    return {&copy, {colliders.begin(), colliders.end()}};
}

void GameObjectPool::SwitchColliders(std::deque<ColliderQueueEntry>& queue, bool on) {
    // Only colliders use up the budget. A copy with 4 has them switched off in two calls and is
    // returned at the start of the third, which still has its full budget for the next copy.
    for (int budget = ColliderChangesPerFrame; budget > 0 && !queue.empty();) {
        auto& colliders = queue.front().Colliders;
        if (!colliders.empty()) {
            // A collider that is already gone is passed over but still counts.
            if (colliders.front()) colliders.front()->SetEnabled(on);
            colliders.pop_front();
            --budget;
            continue;
        }
        const Object copy = queue.front().Go;
        // The entry has to leave before the return below, which erases this copy's entries from
        // the same queue; the object is therefore held in a local first.
        queue.pop_front();
        if (!on) engine::Guarded(copy, [&] { DestroyImmediate(copy); });
    }
}

void GameObjectPool::Clear() {
    RequireUsable();
    // The store is emptied before anything is destroyed, so code that runs during destruction
    // cannot disturb the loop. Live copies are not affected.
    for (const auto& [id, idle] : std::exchange(_pool, {})) {
        for (const Object& copy : idle.copies) engine::DestroyNow(copy);
    }
}

void GameObjectPool::Dispose() {
    SendRestarts();
    // Needs a pool that is still usable, which is why _isDisposed is set last.
    Clear();
    // Destroying one copy may hand in another.
    while (!_objectsToDestroy.empty())
        engine::DestroyNow(_objectsToDestroy.extract(_objectsToDestroy.begin()).mapped().copy);
    // These copies were on their way back, so they are destroyed; those in the activation queue
    // are in use and get their remaining colliders switched on regardless of the frame limit.
    for (const ColliderQueueEntry& entry : std::exchange(_deactivationQueue, {})) engine::DestroyNow(entry.Go);
    while (!_activationQueue.empty()) SwitchColliders(_activationQueue, true);
    // Live copies are forgotten, not destroyed. Their owners can still pass them to Destroy, which
    // then hands them to the engine.
    _instances.clear();
    _newObjects.clear();
    _isDisposed = true;
}

void GameObjectPool::DebugDumpLog() const {
    engine::Log::Info("GameObjectPool Dump Start");
    engine::Log::Info("Pools");
    size_t total = 0;
    for (const auto& [id, idle] : _pool) {
        engine::Log::Info("  Pool {}", NameOrGone(idle.original));
        // A copy destroyed behind the pool's back is listed as "null" and still counted.
        for (const Object& copy : idle.copies) engine::Log::Info("    {}", NameOrGone(copy));
        engine::Log::Info("   Sub Total: {}", idle.copies.size());
        total += idle.copies.size();
    }
    engine::Log::Info(" Total: {}", total);
    engine::Log::Info("Instanced Objects");
    for (const auto& [id, live] : _instances) engine::Log::Info("  {}", NameOrGone(live.copy));
    engine::Log::Info(" Total: {}", _instances.size());
    engine::Log::Info("GameObjectPool Dump End");
}

}  // namespace Framework
