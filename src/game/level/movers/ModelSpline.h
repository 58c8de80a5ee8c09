#pragma once

#include "game/level/movers/NodeChain.h"

class ModelSpline;

class ModelSplineNode : public engine::Component {
public:
    static void Reflect(engine::Type<ModelSplineNode>& type);

    const engine::Ref<ModelSpline>& PathManager() const { return _path; }
    void SetPathManager(ModelSpline* path);
    /// A node of this kind has no settings to take over.
    void ContinueFrom(const ModelSplineNode&) {}

private:
    engine::Ref<ModelSpline> _path;
};

/// A level-building tool that lays out a curve through nodes and measures it. In a running scene it removes itself.
class ModelSpline : public engine::Component, public NodeChain<ModelSpline, ModelSplineNode> {
public:
    static void Reflect(engine::Type<ModelSpline>& type);

    void GeneratePath();
    const std::vector<engine::Vector3>& Points() const { return _points; }
    float CalculateTotalDistance() const;
    float GizmosSize() const { return _gizmosSize; }
    void SetGizmosSize(float size) { _gizmosSize = size; }
    /// Laying models along the curve is left to editing tools: these place nothing.
    void UpdateModels() {}
    void UpdateModelsUniform() {}

protected:
    void OnFirstFrame() override { engine::Destroy(this); }

private:
    friend NodeChain;

    void PlaceInSegment(ModelSplineNode& node, size_t segment) const;

    /// The models to lay along the curve, for editing tools.
    std::vector<engine::Ref<engine::SceneObject>> _models;
    int _instanceCount = 7;
    bool _uniform = true;
    /// For editing tools: what they draw, and how large.
    float _gizmosSize = 1;
    bool _showPath = true;
    bool _showPoints = true;
    /// The samples between two nodes in use.
    int _count = 20;
    std::vector<engine::Vector3> _points;
    // Held for placing models; nothing fills them.
    std::vector<engine::Vector3> forwards, ups;
    engine::Vector3 _targetPosition{};
    engine::Quaternion _targetRotation{1, 0, 0, 0};
    std::vector<engine::Ref<engine::SceneObject>> _instances;
};
