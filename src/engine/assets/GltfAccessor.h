#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace tinygltf {
class Model;
}

namespace engine {

/// The bytes of each of a model's buffers, which need not be the library's copies.
using GltfBuffers = std::vector<std::span<const unsigned char>>;

/// Reads the elements of a glTF accessor, whatever their component type. Throws when they lie outside their buffer.
class GltfAccessor {
public:
    GltfAccessor(const tinygltf::Model& model, const GltfBuffers& buffers, int index);

    size_t Count() const { return _count; }
    /// Components that the element lacks are 0, 0, 0, 1.
    Vector4 VectorAt(size_t element) const;
    /// The elements from `first` on, one for each place in `vectors`, as `VectorAt` gives them.
    void VectorsAt(size_t first, std::span<Vector4> vectors) const;
    Matrix4 MatrixAt(size_t element) const;
    /// The elements from `first` on, one for each place in `indices`, as whole numbers.
    void IndicesAt(size_t first, std::span<uint32_t> indices) const;

private:
    /// Calls `read` with a value of the component type, and whether the components are normalised.
    template <class Read>
    void WithComponentType(Read read) const;
    const unsigned char* ElementsFrom(size_t first, size_t count) const;

    const unsigned char* _data = nullptr;
    size_t _count = 0;
    size_t _stride = 0;
    int _components = 0;
    int _componentType = 0;
    bool _normalized = false;
};

}  // namespace engine
