#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/Math.h"

namespace tinygltf {
class Model;
}

namespace engine {

/// Reads the elements of a glTF accessor, whatever their component type. Throws when they lie outside their buffer.
class GltfAccessor {
public:
    GltfAccessor(const tinygltf::Model& model, int index);

    size_t Count() const { return _count; }
    /// Components that the element lacks are 0, 0, 0, 1.
    Vector4 VectorAt(size_t element) const;
    Matrix4 MatrixAt(size_t element) const;
    uint32_t IndexAt(size_t element) const;

private:
    double Component(size_t element, int component) const;

    const unsigned char* _data = nullptr;
    size_t _count = 0;
    size_t _stride = 0;
    int _components = 0;
    int _componentType = 0;
    bool _normalized = false;
};

}  // namespace engine
