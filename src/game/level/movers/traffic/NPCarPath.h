#pragma once

#include "game/app/utils/RandomUtils.h"
#include "game/level/movers/traffic/NPCarPathNode.h"

class NPCarPathAgent;

/// A road graph of its children, which it fills with copies of a template car on its first frame.
class NPCarPath : public engine::Component {
public:
    static void Reflect(engine::Type<NPCarPath>& type);

    float NodeSpawnCoolDown() const { return _nodeSpawnCoolDown; }
    /// For editing tools; the game draws nothing.
    bool ShowGizmos() const { return _showGizmos; }
    NPCarPathNode::List EntryNodes() const { return NodesWhere(&NPCarPathNode::IsEntryNode); }
    NPCarPathNode::List EndNodes() const { return NodesWhere(&NPCarPathNode::IsEndNode); }
    /// Both are empty when there is no such node.
    engine::Ref<NPCarPathNode> RandomNode() const { return NPCarPathNode::PickFrom(_nodes); }
    engine::Ref<NPCarPathNode> RandomEntryNode() const { return NPCarPathNode::PickFrom(EntryNodes()); }

protected:
    void OnFirstFrame() override;

private:
    NPCarPathNode::List NodesWhere(bool (NPCarPathNode::*holds)() const) const;

    Utils::Range _numOfCars;
    engine::Ref<NPCarPathAgent> _templateCar;
    float _nodeSpawnCoolDown = 0;
    bool _showGizmos = false;
    NPCarPathNode::List _nodes;
};
