#include "engine/assets/GltfAccessor.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <cstring>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

template <class T>
double ReadComponent(const unsigned char* element, int component, bool normalized) {
    T value;
    std::memcpy(&value, element + component * sizeof(T), sizeof(T));
    return normalized ? std::max(static_cast<double>(value) / std::numeric_limits<T>::max(), -1.0) : value;
}

}  // namespace

GltfAccessor::GltfAccessor(const tinygltf::Model& model, int index) {
    const auto require = [index](bool holds, std::string_view otherwise) {
        if (!holds) throw std::runtime_error(fmt::format("accessor {} {}", index, otherwise));
    };
    require(static_cast<size_t>(index) < model.accessors.size(), "does not exist");
    const tinygltf::Accessor& accessor = model.accessors[index];
    require(static_cast<size_t>(accessor.bufferView) < model.bufferViews.size(), "has no buffer view");
    const tinygltf::BufferView& view = model.bufferViews[accessor.bufferView];
    require(static_cast<size_t>(view.buffer) < model.buffers.size(), "has no buffer");
    const std::vector<unsigned char>& bytes = model.buffers[view.buffer].data;
    require(accessor.ByteStride(view) > 0, "has an unknown layout");

    _count = accessor.count;
    _stride = accessor.ByteStride(view);
    _components = tinygltf::GetNumComponentsInType(accessor.type);
    _componentType = accessor.componentType;
    _normalized = accessor.normalized;

    const size_t start = view.byteOffset + accessor.byteOffset;
    const size_t elementSize =
        static_cast<size_t>(_components) * static_cast<size_t>(tinygltf::GetComponentSizeInBytes(_componentType));
    require(std::max({view.byteOffset, accessor.byteOffset, _count}) <= bytes.size() &&
                (_count == 0 || start + (_count - 1) * _stride + elementSize <= bytes.size()),
            "runs past the end of its buffer");
    _data = bytes.data() + start;
}

Vector4 GltfAccessor::VectorAt(size_t element) const {
    Vector4 vector(0, 0, 0, 1);
    for (int i = 0; i < std::min(_components, 4); ++i) vector[i] = static_cast<float>(Component(element, i));
    return vector;
}

Matrix4 GltfAccessor::MatrixAt(size_t element) const {
    Matrix4 matrix(1);
    for (int i = 0; i < _components; ++i) matrix[i / 4][i % 4] = static_cast<float>(Component(element, i));
    return matrix;
}

uint32_t GltfAccessor::IndexAt(size_t element) const {
    return static_cast<uint32_t>(TruncateToInt(Component(element, 0)));
}

double GltfAccessor::Component(size_t element, int component) const {
    if (element >= _count) throw std::runtime_error("an accessor is shorter than its use needs");
    const unsigned char* at = _data + element * _stride;
    switch (_componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadComponent<int8_t>(at, component, _normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadComponent<uint8_t>(at, component, _normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadComponent<int16_t>(at, component, _normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadComponent<uint16_t>(at, component, _normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadComponent<uint32_t>(at, component, false);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadComponent<float>(at, component, false);
        default: throw std::runtime_error("an accessor has an unknown component type");
    }
}

}  // namespace engine
