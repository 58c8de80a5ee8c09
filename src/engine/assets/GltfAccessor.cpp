/*
 * Turns the elements of a glTF accessor into vectors, matrices and whole numbers. The constructor
 * goes from accessor to buffer view to buffer, checks that the elements lie within the bytes, and
 * keeps a pointer to the first one with its layout. Each read then has ElementsFrom check the
 * range asked for, WithComponentType pick the C++ type of the stored components, and ReadComponent
 * convert them one at a time. The bytes stay the caller's and must outlive the accessor.
 */
#include "engine/assets/GltfAccessor.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <cstring>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

// Copies the component out, since the bytes need not be aligned for T. A normalised integer is
// divided by the largest T: as uint8_t, 51 gives 51 / 255 = 0.2. As int8_t, -128 / 127 falls just
// below -1, so the result is held at -1.
template <class T>
double ReadComponent(const unsigned char* element, int component, bool normalized) {
    T value;
    std::memcpy(&value, element + component * sizeof(T), sizeof(T));
    return normalized ? std::max(static_cast<double>(value) / std::numeric_limits<T>::max(), -1.0) : value;
}

// The T() only carries the type: the templated lambda deduces T from it and ignores the value.
template <class T, class Read>
void ReadAs(Read& read, bool normalized) {
    read(T(), normalized);
}

}  // namespace

GltfAccessor::GltfAccessor(const tinygltf::Model& model, const GltfBuffers& buffers, int index) {
    const auto require = [index](bool holds, std::string_view otherwise) {
        if (!holds) throw std::runtime_error(fmt::format("accessor {} {}", index, otherwise));
    };
    // The cast makes a negative index huge, so one comparison turns away both ends; the view and
    // buffer checks below do the same.
    require(static_cast<size_t>(index) < model.accessors.size(), "does not exist");
    const tinygltf::Accessor& accessor = model.accessors[index];
    require(static_cast<size_t>(accessor.bufferView) < model.bufferViews.size(), "has no buffer view");
    const tinygltf::BufferView& view = model.bufferViews[accessor.bufferView];
    require(static_cast<size_t>(view.buffer) < buffers.size(), "has no buffer");
    const std::span<const unsigned char> bytes = buffers[view.buffer];
    // Comes before the stride is stored as size_t, where a negative one would turn huge.
    require(accessor.ByteStride(view) > 0, "has an unknown layout");

    _count = accessor.count;
    _stride = accessor.ByteStride(view);
    _components = tinygltf::GetNumComponentsInType(accessor.type);
    _componentType = accessor.componentType;
    _normalized = accessor.normalized;

    const size_t start = view.byteOffset + accessor.byteOffset;
    const size_t elementSize =
        static_cast<size_t>(_components) * static_cast<size_t>(tinygltf::GetComponentSizeInBytes(_componentType));
    // The terms are held to the buffer's size first, so that a huge offset cannot wrap the sum
    // round to a small one. The last element needs only its own size, not a full stride: three
    // elements of 12 bytes, 16 apart, take 2 * 16 + 12 = 44 bytes.
    require(std::max({view.byteOffset, accessor.byteOffset, _count}) <= bytes.size() &&
                (_count == 0 || start + (_count - 1) * _stride + elementSize <= bytes.size()),
            "runs past the end of its buffer");
    _data = bytes.data() + start;
}

Vector4 GltfAccessor::VectorAt(size_t element) const {
    Vector4 vector;
    VectorsAt(element, {&vector, 1});
    return vector;
}

void GltfAccessor::VectorsAt(size_t first, std::span<Vector4> vectors) const {
    const unsigned char* element = ElementsFrom(first, vectors.size());
    // A Vector4 has four places, while a matrix element has more components than that.
    const int components = std::min(_components, 4);
    WithComponentType([&]<class T>(T, bool normalized) {
        for (Vector4& vector : vectors) {
            vector = Vector4(0, 0, 0, 1);
            for (int i = 0; i < components; ++i)
                vector[i] = static_cast<float>(ReadComponent<T>(element, i, normalized));
            element += _stride;
        }
    });
}

Matrix4 GltfAccessor::MatrixAt(size_t element) const {
    const unsigned char* at = ElementsFrom(element, 1);
    Matrix4 matrix(1);
    WithComponentType([&]<class T>(T, bool normalized) {
        // Components come column by column: number 6 goes to column 1, row 2.
        for (int i = 0; i < _components; ++i)
            matrix[i / 4][i % 4] = static_cast<float>(ReadComponent<T>(at, i, normalized));
    });
    return matrix;
}

void GltfAccessor::IndicesAt(size_t first, std::span<uint32_t> indices) const {
    const unsigned char* element = ElementsFrom(first, indices.size());
    WithComponentType([&]<class T>(T, bool normalized) {
        for (uint32_t& index : indices) {
            index = static_cast<uint32_t>(TruncateToInt(ReadComponent<T>(element, 0, normalized)));
            element += _stride;
        }
    });
}

template <class Read>
void GltfAccessor::WithComponentType(Read read) const {
    switch (_componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadAs<int8_t>(read, _normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadAs<uint8_t>(read, _normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadAs<int16_t>(read, _normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadAs<uint16_t>(read, _normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadAs<uint32_t>(read, false);
        // A float is never normalised: dividing by the largest float would leave almost nothing of
        // it.
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadAs<float>(read, false);
        default: throw std::runtime_error("an accessor has an unknown component type");
    }
}

// Subtracts rather than adds, so that a huge count cannot wrap. With 10 elements, first 8 and
// count 3 throw, as 3 > 10 - 8; first 10 and count 0 pass.
const unsigned char* GltfAccessor::ElementsFrom(size_t first, size_t count) const {
    if (first > _count || count > _count - first) throw std::runtime_error("an accessor is shorter than its use needs");
    return _data + first * _stride;
}

}  // namespace engine
