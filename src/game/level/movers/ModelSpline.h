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

protected:
    void OnFirstFrame() override { engine::Destroy(this); }

private:
    friend NodeChain;

    void PlaceInSegment(ModelSplineNode& node, size_t segment) const;

    int _instanceCount = 7;
    bool _uniform = true;
    std::vector<engine::Vector3> _points;
};
