#pragma once

#include <deque>

#include "engine/scene/Component.h"

/// Limits how many effects stay in a mission by destroying the oldest.
class SimpleGameObjectPool : public engine::Component {
public:
    /// A negative cap switches the pool off.
    void SetMaxObjects(int maxObjects);
    SimpleGameObjectPool& WithMaxObjects(int maxObjects);

    void AddObject(engine::SceneObject* object);
    void ClearOldObjects();

private:
    std::deque<engine::Ref<engine::SceneObject>> _queue;
    int _maxObjects = 0;
};
