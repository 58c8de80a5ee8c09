/*
 * Collects the active child nodes of a road network and then fills it with clones of one car. The
 * node list must be complete before the first clone is made, because SetPath picks a starting node
 * from it at once.
 */
#include "game/level/movers/traffic/NPCarPath.h"

#include "engine/scene/Reflect.h"
#include "game/level/movers/traffic/NPCarPathAgent.h"

REGISTER_TYPE(NPCarPath);

void NPCarPath::Reflect(engine::Type<NPCarPath>& type) {
    type.Field("_numOfCars", &NPCarPath::_numOfCars).Field("_templateCar", &NPCarPath::_templateCar);
    type.Field("_nodeSpawnCoolDown", &NPCarPath::_nodeSpawnCoolDown).Field("_showGizmos", &NPCarPath::_showGizmos);
}

void NPCarPath::OnFirstFrame() {
    for (const engine::SceneObject* child : Object().Children()) {
        const auto node = child->GetComponent<NPCarPathNode>();
        if (node && child->IsActiveSelf()) _nodes.push_back(node);
    }
    for (int count = _numOfCars.RandomInt(); count > 0; --count) {
        engine::Instantiate(_templateCar, Object().Parent())->SetPath(this);
    }
    engine::Destroy(&_templateCar->Object());
}

NPCarPathNode::List NPCarPath::NodesWhere(bool (NPCarPathNode::*holds)() const) const {
    NPCarPathNode::List nodes = _nodes;
    // Works on a copy, so _nodes stays whole; null entries are dropped before the test is called
    // on them.
    std::erase_if(nodes, [holds](const NPCarPathNode* node) { return !node || !(node->*holds)(); });
    return nodes;
}
