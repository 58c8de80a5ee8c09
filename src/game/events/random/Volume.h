#pragma once

#include "engine/scene/Component.h"

/// A box in its object's space.
class Volume : public engine::Component {
public:
    static void Reflect(engine::Type<Volume>& type);

    bool Contains(engine::Vector3 point) const { return _bounds.Contains(Object().ToLocalPoint(point)); }
    engine::Vector3 Center() const { return Object().ToWorldPoint(_bounds.center); }
    const engine::Bounds& RawBounds() const { return _bounds; }
    /// Moved to its place in the world, but neither turned nor scaled.
    engine::Bounds TransformedBound() const { return {Center(), _bounds.extents}; }
    float GroundArea() const { return _bounds.Size().x * _bounds.Size().z; }

private:
    engine::Bounds _bounds;
    /// Of the box drawn while a scene is edited.
    engine::Color _color = engine::Color::White();
};
