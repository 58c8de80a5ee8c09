#pragma once

#include <algorithm>
#include <span>

#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"

/// The open Catmull-Rom curve through the points, with `between` further samples in each segment. Sample
/// k * (between + 1) is point k. Fewer than two points give none.
std::vector<engine::Vector3> SampleNodeCurve(std::span<const engine::Vector3> points, int between);

/// The editing operations of a component `Path` whose `Node`s are its children "Node1", "Node2" and so on.
template <class Path, class Node>
class NodeChain {
public:
    using NodeRef = engine::Ref<Node>;

    const std::vector<NodeRef>& Nodes() const { return controlPoints; }

    /// The node is not yet in the chain.
    NodeRef CreateNode() {
        const NodeRef node = engine::SceneObject::Create("Node", &Owner().Object())->template AddComponent<Node>();
        node->SetPathManager(&Owner());
        return node;
    }

    /// Repeats the chain's last step.
    NodeRef AddLast() {
        constexpr float FirstStep = 5;
        const NodeRef node = CreateNode();
        if (const size_t count = controlPoints.size(); count > 0) {
            const engine::SceneObject& last = controlPoints.back()->Object();
            node->Object().SetPosition(count == 1
                                           ? Owner().Object().Position() + Owner().Object().Forward() * FirstStep
                                           : 2.0f * last.Position() - controlPoints[count - 2]->Object().Position());
            node->Object().SetRotation(last.Rotation());
            node->ContinueFrom(*controlPoints.back());
        }
        return Insert(node, controlPoints.size());
    }

    NodeRef AddAfterNode(const Node* node) {
        const size_t index = std::ranges::find(controlPoints, node) - controlPoints.begin();
        if (index + 1 >= controlPoints.size()) return AddLast();
        const NodeRef added = CreateNode();
        Owner().PlaceInSegment(*added, index);
        return Insert(added, index + 1);
    }

    void RemoveNode(const Node* node) {
        if (std::erase(controlPoints, node) > 0) RefreshNodes();
    }

    /// Destroys the nodes' objects.
    void DestroyNodes() {
        for (engine::SceneObject* child : Owner().Object().Children()) {
            if (child->GetComponent<Node>()) engine::DestroyNow(child);
        }
        controlPoints.clear();
    }

    void RefreshNodes() {
        for (size_t i = 0; i < controlPoints.size(); ++i) controlPoints[i]->Object().SetName(NameOf(i));
    }

    /// Takes the chain from the children's names; a gap in their numbers leaves it as it was.
    void ReloadNodes() {
        std::vector<NodeRef> found;
        const size_t count = Owner().Object().template GetComponentsInChildren<Node>().size();
        while (found.size() < count) {
            const engine::Ref<engine::SceneObject> child = Owner().Object().FindChild(NameOf(found.size()));
            if (!child || !child->GetComponent<Node>())
                return engine::Log::Error("Null child at count: {}", found.size() + 1);
            found.push_back(child->GetComponent<Node>());
        }
        controlPoints = std::move(found);
    }

protected:
    /// The curve through one vector of each node's object, such as its position. It makes up two nodes if need be.
    std::vector<engine::Vector3> SampleNodes(engine::Vector3 (engine::SceneObject::*vectorOf)() const, int between) {
        while (controlPoints.size() < 2) AddLast();
        std::vector<engine::Vector3> vectors;
        vectors.reserve(controlPoints.size());
        for (const NodeRef& node : controlPoints) vectors.push_back((node->Object().*vectorOf)());
        return SampleNodeCurve(vectors, between);
    }

    std::vector<NodeRef> controlPoints;

private:
    static std::string NameOf(size_t index) { return fmt::format("Node{}", index + 1); }
    Path& Owner() { return static_cast<Path&>(*this); }

    NodeRef Insert(NodeRef node, size_t index) {
        controlPoints.insert(controlPoints.begin() + index, node);
        RefreshNodes();
        return node;
    }
};
