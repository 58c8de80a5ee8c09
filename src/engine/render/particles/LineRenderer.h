#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// A ribbon through points, turned to each camera. The texture's u runs along it.
class LineRenderer : public Renderer {
public:
    static void Reflect(Type<LineRenderer>& type);

    Bounds WorldBounds() const override;

    std::vector<Vector3> points;
    /// Otherwise the points are in the object's space.
    bool worldSpace = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    /// As a share of the viewport's height, so that a far line does not break up.
    float minScreenWidth = 0;
    Color startColor = Color::White();
    Color endColor = Color::White();

protected:
    void AddDraws(DrawList& list, const View& view, const Bounds& bounds) override;
    /// From 0 at the start to 1 at the end.
    virtual float ShareAt(size_t point) const;

private:
    Vector3 WorldPoint(size_t index) const;

    Geometry _ribbon;
};

}  // namespace engine
