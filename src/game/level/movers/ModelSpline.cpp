/*
 * Samples a curve through the nodes and sums its length. GeneratePath must run again after nodes
 * change, because Points and CalculateTotalDistance use the stored samples.
 */
#include "game/level/movers/ModelSpline.h"

REGISTER_TYPE(ModelSpline);
REGISTER_TYPE(ModelSplineNode);

void ModelSplineNode::Reflect(engine::Type<ModelSplineNode>& type) {
    type.Field("_path", &ModelSplineNode::_path);
}

void ModelSplineNode::SetPathManager(ModelSpline* path) {
    _path = path;
}

void ModelSpline::Reflect(engine::Type<ModelSpline>& type) {
    type.Field("_models", &ModelSpline::_models).Field("_instanceCount", &ModelSpline::_instanceCount);
    type.Field("_uniform", &ModelSpline::_uniform).Field("_gizmosSize", &ModelSpline::_gizmosSize);
    type.Field("_showPath", &ModelSpline::_showPath).Field("_showPoints", &ModelSpline::_showPoints);
    type.Field("controlPoints", &ModelSpline::controlPoints);
}

void ModelSpline::GeneratePath() {
    constexpr int UniformSamples = 20;
    // The uniform setting ignores _instanceCount: 20 samples between nodes make 43 for three
    // nodes.
    _count = _uniform ? UniformSamples : std::max(_instanceCount, 0);
    _points = SampleNodes(&engine::SceneObject::Position, _count);
}

float ModelSpline::CalculateTotalDistance() const {
    float distance = 0;
    // Straight steps between samples are summed, so fewer samples cut the bends shorter; no
    // samples give 0.
    for (size_t i = 1; i < _points.size(); ++i) distance += engine::Distance(_points[i - 1], _points[i]);
    return distance;
}

void ModelSpline::PlaceInSegment(ModelSplineNode& node, size_t segment) const {
    // AddAfterNode comes here only when another node follows, so segment + 1 exists.
    node.Object().SetPosition(
        (controlPoints[segment]->Object().Position() + controlPoints[segment + 1]->Object().Position()) / 2.0f);
}
