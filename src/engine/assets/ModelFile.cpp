#include "engine/assets/ModelFile.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <numeric>
#include <optional>
#include <set>
#include <stdexcept>

#include "engine/assets/GltfAccessor.h"
#include "engine/assets/GltfBinary.h"
#include "engine/core/Parallel.h"

namespace engine {

/// A parsed file, and the bytes of its buffers.
struct ParsedGltf {
    tinygltf::Model model;
    GltfBuffers buffers;
    /// What was parsed.
    std::string_view bytes;

    GltfAccessor Accessor(int index) const { return {model, buffers, index}; }
};

namespace {

/// Files from this size on read their meshes on several threads.
constexpr size_t BytesWorthThreads = 256 << 10;

// glTF is right-handed; negating x brings it into the engine's space.
Vector3 Mirrored(Vector3 vector) {
    return {-vector.x, vector.y, vector.z};
}

Quaternion Mirrored(Quaternion rotation) {
    return {rotation.w, rotation.x, -rotation.y, -rotation.z};
}

Matrix4 Mirrored(const Matrix4& matrix) {
    Matrix4 mirror(1);
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}

int CheckedIndex(int index, size_t count, std::string_view kind) {
    if (static_cast<size_t>(index) >= count) throw std::runtime_error(fmt::format("there is no {} {}", kind, index));
    return index;
}

int OptionalIndex(int index, size_t count, std::string_view kind) {
    return index == -1 ? -1 : CheckedIndex(index, count, kind);
}

template <class Part>
Json ExtrasOf(const Part& part) {
    return part.extras_json_string.empty() ? Json() : Json::Parse(part.extras_json_string);
}

/// Appends the vertices of one primitive. An attribute that only some primitives have is padded for the others.
class PrimitiveReader {
public:
    PrimitiveReader(const ParsedGltf& gltf, const tinygltf::Primitive& primitive, Geometry& geometry)
        : _gltf(gltf), _primitive(primitive), _geometry(geometry), _first(geometry.positions.size()) {
        const auto positions = primitive.attributes.find("POSITION");
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES || positions == primitive.attributes.end()) {
            throw std::runtime_error("a primitive is not a list of triangles");
        }
        _count = gltf.Accessor(positions->second).Count();
    }

    /// Calls `visit(name, values, absent, convert)` for each attribute that a primitive may have.
    template <class Visit>
    static void ForEachAttribute(Geometry& geometry, Visit visit) {
        const auto direction = [](Vector4 value) { return Mirrored(Vector3(value)); };
        const auto uv = [](Vector4 value) { return Vector2(value.x, 1 - value.y); };
        const auto color = [](Vector4 value) { return PackedColor(Color{value.r, value.g, value.b, value.a}); };
        visit("POSITION", geometry.positions, Vector3(), direction);
        visit("NORMAL", geometry.normals, Up, direction);
        visit("COLOR_0", geometry.colors, PackedColor(Color::White()), color);
        visit("TEXCOORD_0", geometry.uvs, Vector2(), uv);
        visit("TEXCOORD_1", geometry.lightMapUvs, Vector2(), uv);
        for (int variant = 0; variant < Geometry::LightVariants; ++variant) {
            visit(fmt::format("_LIGHT{}", variant), geometry.light[variant], PackedColor(Color::Gray()), color);
        }
        visit("JOINTS_0", geometry.joints, std::array<uint8_t, 4>{}, Joints);
        visit("WEIGHTS_0", geometry.weights, Vector4(1, 0, 0, 0), [](Vector4 value) { return value; });
    }

    void Append() {
        ForEachAttribute(_geometry, [this](const std::string& name, auto& values, auto absent, auto convert) {
            Read(name, values, absent, convert);
        });
        AppendIndices();
    }

    /// Gives the geometry the room that appending these primitives will fill, no more: an attribute that one of them
    /// has is padded for the others, normals are made when none has them, and each list of triangles is cut to whole
    /// ones. Primitives that appending would refuse are left for it to refuse.
    static void Reserve(const ParsedGltf& gltf, const std::vector<tinygltf::Primitive>& primitives,
                        Geometry& geometry) {
        size_t vertices = 0, indices = 0;
        std::set<std::string> present{"NORMAL"};
        try {
            for (const tinygltf::Primitive& primitive : primitives) {
                const auto positions = primitive.attributes.find("POSITION");
                if (primitive.mode != TINYGLTF_MODE_TRIANGLES || positions == primitive.attributes.end()) return;
                const size_t count = gltf.Accessor(positions->second).Count();
                vertices += count;
                indices += (primitive.indices == -1 ? count : gltf.Accessor(primitive.indices).Count()) / 3 * 3;
                for (const auto& [name, accessor] : primitive.attributes) present.insert(name);
            }
        } catch (const std::runtime_error&) {
            return;
        }
        ForEachAttribute(geometry, [&](const std::string& name, auto& values, auto, auto) {
            if (present.contains(name)) values.reserve(vertices);
        });
        geometry.indices.reserve(indices);
        geometry.sections.reserve(primitives.size());
    }

private:
    static std::array<uint8_t, 4> Joints(Vector4 value) {
        std::array<uint8_t, 4> joints;
        for (int i = 0; i < 4; ++i) joints[i] = CheckedIndex(TruncateToInt(value[i]), ModelFile::MaxJoints, "joint");
        return joints;
    }

    template <class T, class Convert>
    void Read(const std::string& name, std::vector<T>& values, T absent, Convert convert) {
        const auto found = _primitive.attributes.find(name);
        if (found == _primitive.attributes.end()) {
            if (!values.empty()) values.resize(_first + _count, absent);
            return;
        }
        const GltfAccessor accessor = _gltf.Accessor(found->second);
        values.resize(_first + _count, absent);
        std::array<Vector4, ElementsAtOnce> read;
        for (size_t start = 0; start < _count; start += read.size()) {
            const std::span<Vector4> elements = std::span(read).first(std::min(read.size(), _count - start));
            accessor.VectorsAt(start, elements);
            std::ranges::transform(elements, values.begin() + static_cast<ptrdiff_t>(_first + start), convert);
        }
    }

    void AppendIndices() {
        std::optional<GltfAccessor> listed;
        if (_primitive.indices != -1) listed.emplace(_gltf.Accessor(_primitive.indices));
        const size_t count = (listed ? listed->Count() : _count) / 3 * 3;
        _geometry.sections.push_back({static_cast<uint32_t>(_geometry.indices.size()), static_cast<uint32_t>(count)});
        std::array<uint32_t, ElementsAtOnce / 3 * 3> read;
        for (size_t start = 0; start < count; start += read.size()) {
            const std::span<uint32_t> corners = std::span(read).first(std::min(read.size(), count - start));
            if (listed) {
                listed->IndicesAt(start, corners);
            } else {
                std::iota(corners.begin(), corners.end(), static_cast<uint32_t>(start));
            }
            for (size_t triangle = 0; triangle < corners.size(); triangle += 3) {
                for (const size_t corner : {triangle, triangle + 2, triangle + 1}) {
                    const auto vertex = static_cast<int>(corners[corner]);
                    _geometry.indices.push_back(_first + CheckedIndex(vertex, _count, "vertex"));
                }
            }
        }
    }

    /// Elements are read in runs of this many, which stay in the fastest cache.
    static constexpr size_t ElementsAtOnce = 256;

    const ParsedGltf& _gltf;
    const tinygltf::Primitive& _primitive;
    Geometry& _geometry;
    size_t _first;
    size_t _count = 0;
};

/// Into a shape whose geometry may have been given room for it.
void ReadShape(const ParsedGltf& gltf, const tinygltf::Mesh& mesh, ModelFile::Shape& shape) {
    shape.name = mesh.name;
    shape.extras = ExtrasOf(mesh);
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
        PrimitiveReader(gltf, primitive, shape.geometry).Append();
        shape.materials.push_back(OptionalIndex(primitive.material, gltf.model.materials.size(), "material"));
    }
    if (shape.geometry.normals.empty()) shape.geometry.ComputeNormals();
    shape.geometry.MarkChanged();
}

ModelFile::Shape ReadShape(const ParsedGltf& gltf, const tinygltf::Mesh& mesh) {
    ModelFile::Shape shape;
    ReadShape(gltf, mesh, shape);
    return shape;
}

void ReadPose(const tinygltf::Node& source, ModelFile::Node& node) {
    if (source.matrix.size() == 16) {
        Vector3 skew;
        Vector4 perspective;
        glm::decompose(Matrix4(glm::make_mat4(source.matrix.data())), node.scale, node.rotation, node.position, skew,
                       perspective);
    }
    if (source.translation.size() == 3) node.position = glm::make_vec3(source.translation.data());
    if (source.scale.size() == 3) node.scale = glm::make_vec3(source.scale.data());
    if (source.rotation.size() == 4) {
        const Vector4 xyzw = glm::make_vec4(source.rotation.data());
        node.rotation = Quaternion(xyzw.w, xyzw.x, xyzw.y, xyzw.z);
    }
    node.position = Mirrored(node.position);
    node.rotation = Mirrored(node.rotation);
}

ModelFile::Node ReadNode(const tinygltf::Model& model, const tinygltf::Node& source) {
    ModelFile::Node node{.name = source.name,
                         .children = source.children,
                         .mesh = OptionalIndex(source.mesh, model.meshes.size(), "mesh"),
                         .skin = OptionalIndex(source.skin, model.skins.size(), "skin"),
                         .extras = ExtrasOf(source)};
    ReadPose(source, node);
    return node;
}

std::vector<int> ReadRoots(const tinygltf::Model& model) {
    std::vector<int> roots;
    if (!model.scenes.empty()) {
        roots = model.scenes[CheckedIndex(std::max(model.defaultScene, 0), model.scenes.size(), "scene")].nodes;
    }
    // With one owner for each node, nothing that a root reaches can form a loop.
    std::vector<bool> owned(model.nodes.size());
    const auto own = [&](int node) {
        if (owned[CheckedIndex(node, owned.size(), "node")]) {
            throw std::runtime_error(fmt::format("node {} has two parents", node));
        }
        owned[node] = true;
    };
    std::ranges::for_each(roots, own);
    for (const tinygltf::Node& node : model.nodes) std::ranges::for_each(node.children, own);
    return roots;
}

ModelFile::Surface ReadSurface(const tinygltf::Model& model, const tinygltf::Material& material) {
    ModelFile::Surface surface{
        .name = material.name, .blends = material.alphaMode == "BLEND", .extras = ExtrasOf(material)};
    const tinygltf::PbrMetallicRoughness& base = material.pbrMetallicRoughness;
    if (base.baseColorFactor.size() == 4) {
        const Vector4 color = glm::make_vec4(base.baseColorFactor.data());
        surface.color = {color.r, color.g, color.b, color.a};
    }
    if (OptionalIndex(base.baseColorTexture.index, model.textures.size(), "texture") != -1) {
        surface.image = OptionalIndex(model.textures[base.baseColorTexture.index].source, model.images.size(), "image");
    }
    return surface;
}

ModelFile::Skin ReadSkin(const ParsedGltf& gltf, const tinygltf::Skin& source) {
    if (source.joints.size() > ModelFile::MaxJoints) {
        throw std::runtime_error(fmt::format("a skin has more than {} joints", ModelFile::MaxJoints));
    }
    ModelFile::Skin skin{source.joints, std::vector(source.joints.size(), Matrix4(1))};
    for (const int joint : skin.joints) CheckedIndex(joint, gltf.model.nodes.size(), "node");
    if (source.inverseBindMatrices == -1) return skin;
    const GltfAccessor poses = gltf.Accessor(source.inverseBindMatrices);
    for (size_t i = 0; i < skin.joints.size(); ++i) skin.inverseBindPoses[i] = Mirrored(poses.MatrixAt(i));
    return skin;
}

ModelFile::Channel ReadChannel(const ParsedGltf& gltf, const tinygltf::AnimationChannel& source,
                               const tinygltf::AnimationSampler& sampler) {
    using Target = ModelFile::Channel::Target;
    const tinygltf::Model& model = gltf.model;
    ModelFile::Channel channel;
    channel.node = model.nodes[CheckedIndex(source.target_node, model.nodes.size(), "node")].name;
    channel.step = sampler.interpolation == "STEP";
    Vector4 mirror(-1, 1, 1, 1);
    if (source.target_path == "rotation") {
        channel.target = Target::Rotation;
        mirror = {1, -1, -1, 1};
    } else if (source.target_path == "scale") {
        channel.target = Target::Scale;
        mirror = Vector4(1);
    }

    const GltfAccessor times = gltf.Accessor(sampler.input);
    const GltfAccessor values = gltf.Accessor(sampler.output);
    // A spline's keys come between their two tangents, which are dropped.
    const bool spline = sampler.interpolation == "CUBICSPLINE";
    for (size_t key = 0; key < times.Count(); ++key) {
        channel.times.push_back(times.VectorAt(key).x);
        channel.values.push_back(values.VectorAt(spline ? key * 3 + 1 : key) * mirror);
    }
    return channel;
}

ModelFile::Clip ReadClip(const ParsedGltf& gltf, const tinygltf::Animation& animation) {
    ModelFile::Clip clip{.name = animation.name, .extras = ExtrasOf(animation)};
    for (const tinygltf::AnimationChannel& source : animation.channels) {
        if (source.target_path == "weights") continue;
        const auto& sampler = animation.samplers[CheckedIndex(source.sampler, animation.samplers.size(), "sampler")];
        ModelFile::Channel channel = ReadChannel(gltf, source, sampler);
        if (channel.times.empty()) continue;
        clip.length = std::max(clip.length, channel.times.back());
        clip.channels.push_back(std::move(channel));
    }
    return clip;
}

ModelFile::Picture ReadPicture(const tinygltf::Image& image) {
    if (image.image.empty()) return {.file = image.uri};
    return {Image::Decode({reinterpret_cast<const char*>(image.image.data()), image.image.size()})};
}

/// Given the model being parsed: the library hands over a picture's bytes from its buffer without checking that they
/// lie inside it.
bool KeepEncodedImage(tinygltf::Image* image, int index, std::string* error, std::string*, int, int,
                      const unsigned char* bytes, int size, void* parsing) {
    const auto& model = *static_cast<const tinygltf::Model*>(parsing);
    const tinygltf::BufferView& view = model.bufferViews.at(static_cast<size_t>(image->bufferView));
    const size_t held = model.buffers.at(static_cast<size_t>(view.buffer)).data.size();
    if (size < 0 || static_cast<size_t>(size) != view.byteLength || view.byteOffset > held ||
        held - view.byteOffset < view.byteLength) {
        *error += fmt::format("picture {} lies outside its buffer\n", index);
        return false;
    }
    image->image.assign(bytes, bytes + size);
    return true;
}

/// With `inPlace`, the first buffer may be read where it lies in the bytes, which must then outlive the result.
ParsedGltf ParseGltf(std::string_view bytes, bool inPlace) {
    tinygltf::TinyGLTF parser;
    parser.SetStoreOriginalJSONForExtrasAndExtensions(true);
    // A model may come in a download, so it may reach other files only as resources.
    parser.SetFsCallbacks({});
    ParsedGltf gltf;
    parser.SetImageLoader(KeepEncodedImage, &gltf.model);
    std::string error;
    std::string warning;
    // The library would copy the binary chunk whole, tens of MiB into fresh memory for a city's scenery: the
    // accessors read it where it lies instead.
    const std::optional<GltfInPlace> split = inPlace ? SplitGltfBinary(bytes) : std::nullopt;
    const bool parsed = split ? parser.LoadASCIIFromString(&gltf.model, &error, &warning, split->json.data(),
                                                           static_cast<unsigned>(split->json.size()), "")
                              : parser.LoadBinaryFromMemory(&gltf.model, &error, &warning,
                                                            reinterpret_cast<const unsigned char*>(bytes.data()),
                                                            static_cast<unsigned>(bytes.size()));
    if (!parsed) {
        throw std::runtime_error(fmt::format("not a binary glTF file ({})", error.substr(0, error.find('\n'))));
    }
    for (const tinygltf::Buffer& buffer : gltf.model.buffers) gltf.buffers.emplace_back(buffer.data);
    if (split) gltf.buffers.at(0) = split->firstBuffer;
    gltf.bytes = bytes;
    return gltf;
}

}  // namespace

ModelFile ModelFile::Decode(std::string_view bytes) {
    return Decode(bytes, nullptr);
}

std::shared_ptr<const ParsedGltf> ModelFile::Parse(std::string_view bytes) {
    return std::make_shared<const ParsedGltf>(ParseGltf(bytes, true));
}

ModelFile ModelFile::Decode(std::string_view bytes, const ParsedGltf* parsed) {
    std::optional<ParsedGltf> own;
    const bool fits = parsed && parsed->bytes.data() == bytes.data() && parsed->bytes.size() == bytes.size();
    const ParsedGltf& gltf = fits ? *parsed : own.emplace(ParseGltf(bytes, true));
    const tinygltf::Model& model = gltf.model;
    ModelFile file;
    file.roots = ReadRoots(model);
    for (const auto& node : model.nodes) file.nodes.push_back(ReadNode(model, node));
    // The meshes are the bulk of a large model, and each reads its own accessors. A small one reads faster than
    // threads start.
    file.meshes.resize(model.meshes.size());
    const auto read = [&](size_t mesh) { ReadShape(gltf, model.meshes[mesh], file.meshes[mesh]); };
    if (bytes.size() >= BytesWorthThreads) {
        // What a thread takes comes from a heap of its own, which keeps it once freed, as the vertices are when the
        // device has them, where only that thread would take it again: the room is taken here, in this thread's heap.
        for (size_t mesh = 0; mesh < model.meshes.size(); ++mesh)
            PrimitiveReader::Reserve(gltf, model.meshes[mesh].primitives, file.meshes[mesh].geometry);
        ParallelFor(model.meshes.size(), read);
    } else {
        for (size_t mesh = 0; mesh < model.meshes.size(); ++mesh) read(mesh);
    }
    for (const auto& material : model.materials) file.materials.push_back(ReadSurface(model, material));
    for (const auto& skin : model.skins) file.skins.push_back(ReadSkin(gltf, skin));
    for (const auto& animation : model.animations) file.clips.push_back(ReadClip(gltf, animation));
    for (const auto& image : model.images) file.images.push_back(ReadPicture(image));
    return file;
}

// The meshes are read after the bytes have gone, so the library keeps its own copy of them.
ModelMeshes::ModelMeshes(std::string_view bytes) : _model(std::make_unique<ParsedGltf>(ParseGltf(bytes, false))) {}

ModelMeshes::~ModelMeshes() = default;
ModelMeshes::ModelMeshes(ModelMeshes&&) noexcept = default;
ModelMeshes& ModelMeshes::operator=(ModelMeshes&&) noexcept = default;

size_t ModelMeshes::Count() const {
    return _model->model.meshes.size();
}

Geometry ModelMeshes::Read(size_t index) const {
    return std::move(ReadShape(*_model, _model->model.meshes.at(index)).geometry);
}

}  // namespace engine
