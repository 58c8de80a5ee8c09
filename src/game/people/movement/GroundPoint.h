#pragma once

#include "engine/scene/Component.h"

/// A place that people head for, with a circle round it so that they do not all aim at one spot.
class GroundPoint : public engine::Component {
public:
    static void Reflect(engine::Type<GroundPoint>& type);

    /// The first of those with the lowest score; empty when there are none.
    template <class Point, class Score>
    static engine::Ref<Point> Best(const std::vector<engine::Ref<Point>>& points, Score score) {
        engine::Ref<Point> best;
        for (const engine::Ref<Point>& point : points) {
            if (point && (!best || score(*point) < score(*best))) best = point;
        }
        return best;
    }

    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    float DistanceTo(const engine::SceneObject& object) const;

    /// On the circle.
    engine::Vector3 RandomPosition() const;
    engine::Vector3 RandomPositionInside() const;

private:
    float _radius = 1;
};

/// A random horizontal vector no longer than 1.
engine::Vector3 RandomGroundOffset();
