/*
 * Keeps the links between road nodes and a cooldown that SetCoolDown starts and OnFrame runs down.
 * A link is stored at both ends, so AddNext and RemoveNext also update the neighbour's previous
 * list.
 */
#include "game/level/movers/traffic/NPCarPathNode.h"

#include <algorithm>

#include "engine/scene/Reflect.h"
#include "game/level/movers/traffic/NPCarPath.h"

REGISTER_TYPE(NPCarPathNode);

void NPCarPathNode::Reflect(engine::Type<NPCarPathNode>& type) {
    type.Field("_nexts", &NPCarPathNode::_nexts);
}

void NPCarPathNode::OnWake() {
    std::erase(_nexts, nullptr);
    // Null entries must be gone before this loop. Back links are made before inactive neighbours
    // are dropped, so those still know this node.
    for (NPCarPathNode* next : _nexts) next->AddPrevious(this);
    std::erase_if(_nexts, [](const NPCarPathNode* next) { return !next->Object().IsActiveSelf(); });
}

engine::Ref<NPCarPathNode> NPCarPathNode::PickFrom(const List& nodes) {
    return nodes.empty() ? nullptr : nodes.at(Utils::RandomIndex(nodes.size()));
}

engine::Vector3 NPCarPathNode::Forward() const {
    // Only the first link gives the direction; a node without links returns a zero vector.
    return _nexts.empty() ? engine::Vector3()
                          : engine::Normalized(_nexts.front()->Object().Position() - Object().Position());
}

engine::Ref<NPCarPath> NPCarPathNode::Path() const {
    // The node must be a direct child of the path's object, and SetCoolDown relies on this.
    return Object().Parent()->GetComponent<NPCarPath>();
}

void NPCarPathNode::OnFrame() {
    if (_coolDownTime > 0) _coolDownTime -= engine::Time::Delta();
}

void NPCarPathNode::SetCoolDown() {
    _coolDownTime = Path()->NodeSpawnCoolDown();
}

void NPCarPathNode::AddPrevious(NPCarPathNode* node) {
    if (node && node != this && std::ranges::count(_previous, node) == 0) _previous.emplace_back(node);
}

void NPCarPathNode::AddNext(NPCarPathNode* node) {
    if (!node || node == this) return;
    node->AddPrevious(this);
    if (std::ranges::count(_nexts, node) == 0) _nexts.emplace_back(node);
}

void NPCarPathNode::RemovePrevious(NPCarPathNode* node) {
    std::erase(_previous, node);
}

void NPCarPathNode::RemoveNext(NPCarPathNode* node) {
    std::erase(_nexts, node);
    if (node) node->RemovePrevious(this);
}

void NPCarPathNode::DisconnectNext() {
    // RemoveNext erases from _nexts, so the loop needs a copy.
    for (NPCarPathNode* next : List(_nexts)) RemoveNext(next);
}

void NPCarPathNode::DisconnectPrevious() {
    // Emptied first, because RemoveNext calls back into RemovePrevious here while the loop runs.
    for (NPCarPathNode* previous : std::exchange(_previous, {})) {
        if (previous) previous->RemoveNext(this);
    }
}

void NPCarPathNode::DisconnectAll() {
    DisconnectNext();
    DisconnectPrevious();
}

void NPCarPathNode::ConnectThru() {
    for (NPCarPathNode* previous : List(_previous)) {
        for (NPCarPathNode* next : _nexts) {
            // For A to this node to B, A gets a direct link to B. AddNext ignores a link that
            // exists or that leads from a node to itself.
            if (previous && next) previous->AddNext(next);
        }
    }
    for (NPCarPathNode* next : List(_nexts)) {
        if (next) next->RemovePrevious(this);
    }
}
