#include "engine/render/particles/TrailRenderer.h"

#include "engine/scene/Reflect.h"

namespace engine {

REGISTER_TYPE(TrailRenderer);

void TrailRenderer::Reflect(Type<TrailRenderer>& type) {
    type.Base<LineRenderer>().Field("lifetime", &TrailRenderer::lifetime);
    type.Field("minPointDistance", &TrailRenderer::minPointDistance);
}

void TrailRenderer::Clear() {
    points.clear();
    _times.clear();
}

void TrailRenderer::OnLateFrame() {
    if (points.size() != _times.size()) Clear();
    while (!_times.empty() && Time::Now() - _times.back() > lifetime) {
        points.pop_back();
        _times.pop_back();
    }
    // The first point rides with the object until it is far enough from the second to be left behind.
    if (points.size() < 2 || Distance(points[0], points[1]) >= minPointDistance) {
        points.emplace(points.begin());
        _times.emplace(_times.begin());
    }
    points.front() = Object().Position();
    _times.front() = Time::Now();
}

float TrailRenderer::ShareAt(size_t point) const {
    return point < _times.size() ? InverseLerp(_times.front(), _times.back(), _times[point]) : 1;
}

}  // namespace engine
