/*
 * Turns a Model into one binary glTF string. GlbEncoder walks the model once, collecting JSON
 * objects in named lists and raw vertex, index and key data in a single binary buffer, and then
 * wraps both into chunks. References between objects are positions in those lists, so materials,
 * nodes and skins are added in model order and keep their model indices. Each kind of data passes
 * through a conversion to the file's axes before it is stored, and these conversions must agree
 * with one another.
 */
#include "bake/model/GltfWriter.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_precision.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Digest.h"

namespace bake {

namespace {

using engine::Json;

// The values are the component type codes that glTF defines, and they are written to the file as
// they are.
enum class Component { Byte = 5121, Short = 5123, Int = 5125, Float = 5126 };

// AppendWord writes the low byte first, so this appears in the file as the letters glTF.
constexpr uint32_t GlbMagic = 0x46546C67;
constexpr uint32_t GlbVersion = 2;
constexpr uint32_t JsonChunk = 0x4E4F534A;
constexpr uint32_t BinaryChunk = 0x004E4942;

// glTF is right-handed, so everything is mirrored along x on its way out.
glm::vec3 ToFileAxes(glm::vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}

// Mirroring along x reverses turns about y and z and leaves turns about x alone, hence the two
// sign changes.
glm::vec4 ToFileRotation(glm::vec4 xyzw) {
    return {xyzw.x, -xyzw.y, -xyzw.z, xyzw.w};
}

// Mirrors on both sides, since both the space a matrix takes points from and the one it takes them
// to are mirrored. A translation of (2, 3, 4) becomes (-2, 3, 4), while a pure scale stays as it
// is.
glm::mat4 ToFileMatrix(const glm::mat4& matrix) {
    const glm::mat4 mirror = glm::scale(glm::mat4(1.0f), {-1.0f, 1.0f, 1.0f});
    return mirror * matrix * mirror;
}

// glTF counts v downwards from the top of the image, so 0.25 becomes 0.75.
glm::vec2 ToFileUv(glm::vec2 uv) {
    return {uv.x, 1.0f - uv.y};
}

// Clamped first, because a value outside 0 to 1 would not fit a byte. 0.2 becomes 51.
glm::u8vec4 ToUnitBytes(glm::vec4 value) {
    return glm::round(glm::clamp(value, 0.0f, 1.0f) * 255.0f);
}

template <int N>
Json NumberList(const glm::vec<N, float>& vector) {
    Json list;
    for (int i = 0; i < N; ++i) list.Append(vector[i]);
    return list;
}

// The result type is whatever `convert` returns. The call to front() sits inside decltype and is
// never run, so an empty list is fine.
template <class T, class Convert>
auto Converted(const std::vector<T>& items, Convert convert) {
    std::vector<decltype(convert(items.front()))> result(items.size());
    std::ranges::transform(items, result.begin(), convert);
    return result;
}

// Writes the low 32 bits in little-endian order, whatever the byte order of the machine.
void AppendWord(std::string& bytes, size_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>(value >> shift));
}

// Five bytes get three fillers; the outer modulo keeps a length that is already a multiple of four
// from getting four more.
void PadToWord(std::string& bytes, char filler) {
    bytes.append((4 - bytes.size() % 4) % 4, filler);
}

// Good for a single Encode, since Container moves the lists out. It keeps a reference to the
// model, which must outlive it.
class GlbEncoder {
public:
    explicit GlbEncoder(const Model& model) : _model(model) {}

    std::string Encode() {
        for (const ModelMaterial& material : _model.materials) AddMaterial(material);
        for (size_t node = 0; node < _model.nodes.size(); ++node) AddNode(static_cast<int>(node));
        for (const ModelSkin& skin : _model.skins) AddSkin(skin);
        for (const ModelClip& clip : _model.clips) AddClip(clip);
        // Parent -1 marks a root, so the scene lists the roots. Buffer and container come last
        // because they need the final size of the binary data.
        Add("scenes", Json::Object{{"nodes", ChildrenOf(-1)}});
        if (!_binary.empty()) Add("buffers", Json::Object{{"byteLength", _binary.size()}});
        return Container();
    }

private:
    // Returns the item's position in its list, which is how glTF objects refer to each other. A
    // list comes into being with its first item, so unused ones do not show up in the document.
    int Add(const std::string& list, Json item) {
        Json::Array& items = _lists[list];
        items.push_back(std::move(item));
        return static_cast<int>(items.size()) - 1;
    }

    /// Equal data is written once: the tracks of a clip share most of their key times and many of their values, and
    /// every accessor costs the reader time.
    template <class T>
    int AddAccessor(const std::vector<T>& values, const char* type, Component component, Json accessor = {}) {
        const std::string_view bytes(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
        // The type, the component and the extra fields belong to the key because the same bytes
        // can mean different things: positions carry bounds, for example, and normals do not.
        std::string key = fmt::format("{} {} {} {}", engine::ToHex(engine::Sha1(bytes)), type,
                                      static_cast<int>(component), accessor.Dump());
        // The bytes themselves are compared as well, so two sets of data with the same digest
        // would still be stored separately.
        if (const auto written = _written.find(key);
            written != _written.end() && _binary.compare(written->second.offset, bytes.size(), bytes) == 0) {
            return written->second.accessor;
        }
        const size_t offset = _binary.size();
        const int view =
            Add("bufferViews", Json::Object{{"buffer", 0}, {"byteOffset", offset}, {"byteLength", bytes.size()}});
        _binary.append(bytes);
        // Padding after each block makes the next one start at a multiple of four, as glTF
        // requires for floats and 32-bit indices. The view's byteLength leaves the padding out.
        PadToWord(_binary, '\0');
        accessor.Set("bufferView", view).Set("count", values.size()).Set("type", type);
        accessor.Set("componentType", static_cast<int>(component));
        const int index = Add("accessors", std::move(accessor));
        _written.insert_or_assign(std::move(key), Written{index, offset});
        return index;
    }

    int AddUnitBytes(const std::vector<glm::vec4>& values) {
        return AddAccessor(Converted(values, ToUnitBytes), "VEC4", Component::Byte, Json::Object{{"normalized", true}});
    }

    // glTF requires bounds on positions. They are taken after mirroring so that they match the
    // stored data: x from 1 to 3 is written as -3 to -1. The mesh needs at least one vertex.
    int AddPositions(const Mesh& mesh) {
        const auto positions = Converted(mesh.vertices, [](const Vertex& v) { return ToFileAxes(v.position); });
        glm::vec3 low = positions.front(), high = low;
        for (const glm::vec3& position : positions) {
            low = glm::min(low, position);
            high = glm::max(high, position);
        }
        return AddAccessor(positions, "VEC3", Component::Float,
                           Json::Object{{"min", NumberList(low)}, {"max", NumberList(high)}});
    }

    int AddIndices(const Mesh& mesh) {
        std::vector<uint32_t> indices = mesh.indices;
        // Mirroring reverses the winding, so two corners of each triangle trade places to keep its
        // front in front: 0, 1, 2 becomes 0, 2, 1.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        // Short indices are used up to 65534 vertices, which stays clear of 65535, the value glTF
        // reserves for restarting a primitive.
        if (mesh.vertices.size() >= UINT16_MAX) return AddAccessor(indices, "SCALAR", Component::Int);
        return AddAccessor(std::vector<uint16_t>(indices.begin(), indices.end()), "SCALAR", Component::Short);
    }

    Json Attributes(const ModelSurface& surface, bool skinned) {
        const std::vector<Vertex>& vertices = surface.mesh.vertices;
        Json attributes;
        attributes.Set("POSITION", AddPositions(surface.mesh));
        const auto normals = Converted(vertices, [](const Vertex& v) { return ToFileAxes(v.normal); });
        attributes.Set("NORMAL", AddAccessor(normals, "VEC3", Component::Float));
        attributes.Set("COLOR_0", AddUnitBytes(Converted(vertices, [](const Vertex& v) { return v.color; })));
        // A light map takes the second set of coordinates, and glTF numbers the sets without gaps,
        // so the first is written along with it even when it is all zero.
        if (!surface.lightMapUvs.empty() ||
            std::ranges::any_of(vertices, [](const Vertex& v) { return v.uv != glm::vec2(0.0f); })) {
            const auto uvs = Converted(vertices, [](const Vertex& v) { return ToFileUv(v.uv); });
            attributes.Set("TEXCOORD_0", AddAccessor(uvs, "VEC2", Component::Float));
        }
        if (!surface.lightMapUvs.empty()) {
            attributes.Set("TEXCOORD_1",
                           AddAccessor(Converted(surface.lightMapUvs, ToFileUv), "VEC2", Component::Float));
        }
        for (size_t variant = 0; variant < surface.lights.size(); ++variant) {
            // glTF asks for a leading underscore on attributes that it does not define itself.
            attributes.Set("_LIGHT" + std::to_string(variant), AddUnitBytes(surface.lights[variant]));
        }
        if (skinned) {
            const auto joints = Converted(vertices, [](const Vertex& v) { return glm::u8vec4(v.joints); });
            attributes.Set("JOINTS_0", AddAccessor(joints, "VEC4", Component::Byte));
            const auto weights = Converted(vertices, [](const Vertex& v) { return v.weights; });
            attributes.Set("WEIGHTS_0", AddAccessor(weights, "VEC4", Component::Float));
        }
        return attributes;
    }

    int AddMesh(const std::string& name, const std::vector<ModelSurface>& surfaces, bool skinned, Json extras) {
        Json primitives;
        for (const ModelSurface& surface : surfaces) {
            Json primitive;
            primitive.Set("attributes", Attributes(surface, skinned)).Set("indices", AddIndices(surface.mesh));
            // A negative material means none. Others can be used directly because Encode adds the
            // materials in model order.
            if (surface.material >= 0) primitive.Set("material", surface.material);
            primitives.Append(std::move(primitive));
        }
        Json mesh = Json::Object{{"name", name}, {"primitives", std::move(primitives)}};
        if (!extras.IsNull()) mesh.Set("extras", std::move(extras));
        return Add("meshes", std::move(mesh));
    }

    // The coarser meshes are added first, since the main mesh names their indices in its extras. A
    // node called Tree gives TreeLod1, TreeLod2 and so on, and the index returned is that of Tree
    // itself.
    int AddMeshWithLods(const ModelNode& node) {
        Json extras, lods;
        for (const ModelLod& lod : node.lods) {
            const std::string name = node.name + "Lod" + std::to_string(lods.Size() + 1);
            lods.Append(Json::Object{{"mesh", AddMesh(name, lod.surfaces, node.skin >= 0, {})}, {"below", lod.below}});
        }
        if (!lods.IsNull()) extras.Set("lods", std::move(lods));
        if (node.hideBelow > 0.0f) extras.Set("hideBelow", node.hideBelow);
        return AddMesh(node.name, node.surfaces, node.skin >= 0, std::move(extras));
    }

    Json ChildrenOf(int parent) const {
        Json::Array children;
        // Starts behind the parent because parents come before their children in the node list, an
        // order that Model::Matrices relies on too. For -1 it starts at node 0.
        for (size_t node = parent + 1; node < _model.nodes.size(); ++node) {
            if (_model.nodes[node].parent == parent) children.emplace_back(node);
        }
        return children;
    }

    // Must add exactly one entry per call, or node indices in skins, clips and child lists would
    // no longer match. The scale goes out unchanged, since mirroring an axis does not alter a
    // stretch along it.
    void AddNode(int index) {
        const ModelNode& node = _model.nodes[index];
        const glm::quat& turn = node.placement.rotation;
        Json json = Json::Object{{"name", node.name},
                                 {"translation", NumberList(ToFileAxes(node.placement.position))},
                                 {"rotation", NumberList(ToFileRotation({turn.x, turn.y, turn.z, turn.w}))},
                                 {"scale", NumberList(node.placement.scale)}};
        if (Json children = ChildrenOf(index); children.Size() > 0) json.Set("children", std::move(children));
        // Lods and hideBelow are stored with the mesh, so a node without surfaces writes neither.
        if (!node.surfaces.empty()) json.Set("mesh", AddMeshWithLods(node));
        if (node.skin >= 0) json.Set("skin", node.skin);
        if (!node.extras.IsNull()) json.Set("extras", node.extras);
        Add("nodes", std::move(json));
    }

    void AddMaterial(const ModelMaterial& material) {
        Json surface = Json::Object{{"baseColorFactor", NumberList(material.color)},
                                    {"metallicFactor", material.metallic},
                                    {"roughnessFactor", material.roughness}};
        if (!material.texture.empty()) {
            const int image = Add("images", Json::Object{{"uri", material.texture}});
            surface.Set("baseColorTexture", Json::Object{{"index", Add("textures", Json::Object{{"source", image}})}});
        }
        // Indexed by the material's alpha value, so the order here must match that enum.
        constexpr const char* AlphaModes[] = {"OPAQUE", "MASK", "BLEND"};
        Json json = Json::Object{{"name", material.name},
                                 {"pbrMetallicRoughness", std::move(surface)},
                                 {"emissiveFactor", NumberList(material.emissive)},
                                 {"alphaMode", AlphaModes[static_cast<int>(material.alpha)]},
                                 {"doubleSided", material.doubleSided}};
        if (!material.extras.IsNull()) json.Set("extras", material.extras);
        Add("materials", std::move(json));
    }

    void AddSkin(const ModelSkin& skin) {
        const std::vector<glm::mat4> rest = _model.Matrices();
        // Takes the pose without a clip as the bind pose. The matrices must stay in the order of
        // `joints`, as glTF pairs the two lists by position.
        const auto inverses =
            Converted(skin.joints, [&](int joint) { return ToFileMatrix(glm::inverse(rest.at(joint))); });
        Add("skins", Json::Object{{"joints", Json::Array(skin.joints.begin(), skin.joints.end())},
                                  {"inverseBindMatrices", AddAccessor(inverses, "MAT4", Component::Float)}});
    }

    int AddKeyValues(const ModelTrack& track) {
        if (track.property == ModelTrack::Property::Rotation) {
            return AddAccessor(Converted(track.values, ToFileRotation), "VEC4", Component::Float);
        }
        // Positions are mirrored but scales are not. Both drop the fourth component of the track's
        // values.
        const bool mirrored = track.property == ModelTrack::Property::Position;
        const auto values =
            Converted(track.values, [&](glm::vec3 value) { return mirrored ? ToFileAxes(value) : value; });
        return AddAccessor(values, "VEC3", Component::Float);
    }

    void AddClip(const ModelClip& clip) {
        constexpr const char* Paths[] = {"translation", "rotation", "scale"};
        Json::Array samplers, channels, events;
        for (const ModelTrack& track : clip.tracks) {
            // glTF requires bounds on key times. The first and last key serve as such because the
            // times ascend; a track must have at least one.
            const Json span =
                Json::Object{{"min", Json::Array{track.times.front()}}, {"max", Json::Array{track.times.back()}}};
            const Json target = Json::Object{{"node", track.node}, {"path", Paths[static_cast<int>(track.property)]}};
            // The channel is added before its sampler, so the current size is the index that the
            // sampler is about to get.
            channels.push_back(Json::Object{{"sampler", samplers.size()}, {"target", target}});
            samplers.push_back(Json::Object{{"input", AddAccessor(track.times, "SCALAR", Component::Float, span)},
                                            {"output", AddKeyValues(track)}});
        }
        for (const ModelClip::Event& event : clip.events) {
            events.push_back(Json::Object{{"time", event.time}, {"name", event.name}});
        }
        const Json extras = Json::Object{{"wrap", clip.loops ? "Loop" : "Once"}, {"events", events}};
        Add("animations",
            Json::Object{{"name", clip.name}, {"samplers", samplers}, {"channels", channels}, {"extras", extras}});
    }

    std::string Container() {
        Json document =
            Json::Object{{"asset", Json::Object{{"version", "2.0"}, {"generator", "kelvora-bake"}}}, {"scene", 0}};
        for (auto& [name, items] : _lists) document.Set(name, std::move(items));
        std::string text = document.Dump();
        // Padded before its length is taken, because chunk lengths must be multiples of four;
        // spaces do no harm in JSON. The binary data was already padded block by block.
        PadToWord(text, ' ');

        std::string chunks;
        AppendWord(chunks, text.size());
        AppendWord(chunks, JsonChunk);
        chunks += text;
        if (!_binary.empty()) {
            AppendWord(chunks, _binary.size());
            AppendWord(chunks, BinaryChunk);
            chunks += _binary;
        }
        std::string file;
        AppendWord(file, GlbMagic);
        AppendWord(file, GlbVersion);
        // The total counts the header's own three words. With 1000 bytes of text and 200 of binary
        // data, the chunks take 8 + 1000 + 8 + 200 = 1216 bytes and the file 1228.
        AppendWord(file, 3 * sizeof(uint32_t) + chunks.size());
        return file + chunks;
    }

    struct Written {
        int accessor = 0;
        // Where the data starts in _binary, for comparing it with later data of the same key.
        size_t offset = 0;
    };

    const Model& _model;
    std::map<std::string, Json::Array> _lists;
    std::string _binary;
    /// By a digest of their data and their description.
    std::map<std::string, Written> _written;
};

}  // namespace

std::string EncodeGlb(const Model& model) {
    return GlbEncoder(model).Encode();
}

}  // namespace bake
