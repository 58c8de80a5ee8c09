/*
 * Holds a node's settings and performs its action when FlyPath arrives at it.
 */
#include "game/level/movers/PathNode.h"

#include "game/level/movers/FlyPath.h"

REGISTER_TYPE(Mission::PathNode);

namespace Mission {

void PathNode::Reflect(engine::Type<PathNode>& type) {
    type.Field("_speedMultiplier", &PathNode::_speedMultiplier).Field("_waitTime", &PathNode::_waitTime);
    type.Field("_onArrive", &PathNode::_onArrive).Field("_stop", &PathNode::_stop);
    type.Field("_unstopEvents", &PathNode::_unstopEvents).Field("_path", &PathNode::_path);
}

void PathNode::SetPathManager(FlyPath* path) {
    _path = path;
}

void PathNode::Arrive() const {
    // The path's object is handed to the action, not the node's, so _path must be set before the
    // node is reached.
    _onArrive.PerformAction(&_path->Object());
}

}  // namespace Mission
