#pragma once

#include <span>
#include <vector>

#include "engine/assets/Geometry.h"

namespace engine {

class Material;
class ShaderValues;
class Texture;

/// One draw. What it points at must live until the camera is done.
struct DrawItem {
    const Geometry* geometry = nullptr;
    Geometry::Section section;
    /// None draws the magenta stand-in.
    const Material* material = nullptr;
    Matrix4 model{1};
    /// Orders blended draws before their queue and distance do. Renderers and interface panels share one scale.
    int sortingOrder = 0;
    float distance = 0;
    int layer = 0;
    /// These two, when set, replace the material's own.
    const Texture* mainTexture = nullptr;
    const ShaderValues* overrides = nullptr;
    /// Three rows of a world matrix for each joint; they replace `model`.
    std::span<const Vector4> bones;
    int lightMapIndex = -1;
    Vector4 lightMapScaleOffset{1, 1, 0, 0};
};

/// What one camera draws.
class DrawList {
public:
    void Add(const DrawItem& item) { _items.push_back(item); }
    void Clear() { _items.clear(); }

    /// Opaque draws by queue, front to back; then blended ones by sorting order and queue, back to front. Equals keep
    /// the order they were added in.
    std::vector<const DrawItem*> Sorted() const;

    static bool IsOpaque(const DrawItem& item);

private:
    std::vector<DrawItem> _items;
};

}  // namespace engine
