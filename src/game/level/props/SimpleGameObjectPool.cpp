/*
 * Queues objects in order of arrival and destroys from the front while there are more than the cap
 * allows.
 */
#include "game/level/props/SimpleGameObjectPool.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(SimpleGameObjectPool);

void SimpleGameObjectPool::SetMaxObjects(int maxObjects) {
    _maxObjects = maxObjects;
    ClearOldObjects();
}

SimpleGameObjectPool& SimpleGameObjectPool::WithMaxObjects(int maxObjects) {
    SetMaxObjects(maxObjects);
    return *this;
}

void SimpleGameObjectPool::AddObject(engine::SceneObject* object) {
    if (_maxObjects < 0) return;
    _queue.emplace_back(object);
    ClearOldObjects();
}

void SimpleGameObjectPool::ClearOldObjects() {
    // With a cap of 2 and three queued, the first goes; a cap of 0 destroys an object as it is
    // added.
    while (_maxObjects >= 0 && std::ssize(_queue) > _maxObjects) {
        engine::Destroy(_queue.front());
        _queue.pop_front();
    }
}
