#pragma once

#include "engine/render/particles/LineRenderer.h"

namespace engine {

/// A line from its object back through where it has lately been. It keeps its points while it is switched off.
class TrailRenderer : public LineRenderer {
public:
    static void Reflect(Type<TrailRenderer>& type);

    TrailRenderer() { worldSpace = true; }

    void Clear();

    void OnLateFrame() override;

    /// How long a point lasts, in scaled seconds.
    float lifetime = 1;
    float minPointDistance = 0.1f;

protected:
    float ShareAt(size_t point) const override;

private:
    /// When each point was passed.
    std::vector<float> _times;
};

}  // namespace engine
