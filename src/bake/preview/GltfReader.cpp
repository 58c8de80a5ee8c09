/*
 * Parses a binary glTF file with tinygltf and rebuilds it as a `Model`. The decoder's constructor
 * parses the bytes, and `Decode` then walks materials, nodes, skins and animations, pulling
 * numbers out of the buffers through `Read`. Nodes keep the file's order, because skins, tracks
 * and parent links refer to them by index. The file's x axis points the other way, so positions,
 * rotations, meshes and animation values must all be mirrored alike.
 */
#include "bake/preview/GltfReader.h"

#include <cstring>

#include <tiny_gltf.h>

#include "bake/frame/Recipe.h"

namespace bake {

namespace {

// Undoes the mirrored x axis for a single vector; `ReadSurface` does the same to a whole mesh by
// scaling with -1 in x.
glm::vec3 FromFileAxes(glm::vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}

// Mirroring x leaves a turn about x as it was and reverses turns about y and z, so only those two
// parts change sign.
glm::vec4 FromFileRotation(glm::vec4 xyzw) {
    return {xyzw.x, -xyzw.y, -xyzw.z, xyzw.w};
}

// Numbers that the file leaves out keep their value from `absent`, so an empty list gives the
// whole default and three numbers keep the default w.
glm::vec4 VectorOf(const std::vector<double>& numbers, glm::vec4 absent) {
    for (size_t i = 0; i < numbers.size() && i < 4; ++i) absent[static_cast<int>(i)] = static_cast<float>(numbers[i]);
    return absent;
}

template <class T>
float NumberAt(const unsigned char* bytes) {
    // Copying the bytes avoids reading a `T` through a pointer that may not be aligned for it.
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return static_cast<float>(value);
}

class GlbDecoder {
public:
    explicit GlbDecoder(std::string_view bytes) {
        std::string error, warning;
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&_file, &error, &warning, data,
                                                       static_cast<unsigned>(bytes.size()))) {
            throw BakeError("not a model: " + error);
        }
    }

    Model Decode() const {
        Model model;
        for (const tinygltf::Material& material : _file.materials) model.AddMaterial(ReadMaterial(material));
        for (const tinygltf::Node& node : _file.nodes) model.nodes.push_back(ReadNode(node));
        // Parents are linked in a second pass, since a child may stand before its parent in the
        // file and must exist before it is given one.
        for (size_t parent = 0; parent < _file.nodes.size(); ++parent) {
            for (int child : _file.nodes[parent].children) model.nodes.at(child).parent = static_cast<int>(parent);
        }
        for (const tinygltf::Skin& skin : _file.skins) model.skins.push_back({skin.joints});
        for (const tinygltf::Animation& animation : _file.animations) model.clips.push_back(ReadClip(animation));
        return model;
    }

private:
    // Returns the elements of an accessor, widened to four floats whatever their stored type.
    // Components are read back to back, so the data must be tightly packed; a missing accessor,
    // given as -1, makes `at` throw.
    std::vector<glm::vec4> Read(int index) const {
        const tinygltf::Accessor& accessor = _file.accessors.at(index);
        const tinygltf::BufferView& view = _file.bufferViews.at(accessor.bufferView);
        const unsigned char* bytes = _file.buffers.at(view.buffer).data.data() + view.byteOffset + accessor.byteOffset;
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const bool isFloat = accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT;
        const auto number = isFloat     ? &NumberAt<float>
                            : size == 1 ? &NumberAt<uint8_t>
                            : size == 2 ? &NumberAt<uint16_t>
                                        : &NumberAt<uint32_t>;
        std::vector<glm::vec4> values(accessor.count);
        for (glm::vec4& value : values) {
            for (int i = 0; i < tinygltf::GetNumComponentsInType(accessor.type); ++i, bytes += size)
                value[i] = number(bytes);
            // Normalized values are taken to be bytes: 255 becomes 1.0 and 51 becomes 0.2.
            if (accessor.normalized) value /= 255.0f;
        }
        return values;
    }

    ModelMaterial ReadMaterial(const tinygltf::Material& source) const {
        ModelMaterial material{source.name, VectorOf(source.pbrMetallicRoughness.baseColorFactor, glm::vec4(1.0f))};
        const int texture = source.pbrMetallicRoughness.baseColorTexture.index;
        // Keeps only the image's name; the pixels are left for the caller to load.
        if (texture >= 0) material.texture = _file.images.at(_file.textures.at(texture).source).uri;
        return material;
    }

    ModelSurface ReadSurface(const tinygltf::Primitive& primitive) const {
        Mesh mesh;
        // The position count fixes the number of vertices. A primitive without positions throws
        // here, and a longer attribute throws in `readAttribute`.
        mesh.vertices.resize(_file.accessors.at(primitive.attributes.at("POSITION")).count);
        // An attribute that the primitive lacks leaves the vertices' default values in place.
        const auto readAttribute = [&](const char* name, auto store) {
            if (!primitive.attributes.contains(name)) return;
            const std::vector<glm::vec4> values = Read(primitive.attributes.at(name));
            for (size_t i = 0; i < values.size(); ++i) store(mesh.vertices.at(i), values[i]);
        };
        readAttribute("POSITION", [](Vertex& vertex, glm::vec4 value) { vertex.position = value; });
        readAttribute("NORMAL", [](Vertex& vertex, glm::vec4 value) { vertex.normal = value; });
        readAttribute("COLOR_0", [](Vertex& vertex, glm::vec4 value) { vertex.color = value; });
        // The file counts v from the top, so 0.25 there becomes 0.75 here.
        readAttribute("TEXCOORD_0", [](Vertex& vertex, glm::vec4 value) { vertex.uv = {value.x, 1.0f - value.y}; });
        readAttribute("JOINTS_0", [](Vertex& vertex, glm::vec4 value) { vertex.joints = value; });
        readAttribute("WEIGHTS_0", [](Vertex& vertex, glm::vec4 value) { vertex.weights = value; });
        // Indices pass through a float, which holds whole numbers exactly up to 16,777,216.
        for (const glm::vec4& index : Read(primitive.indices)) mesh.indices.push_back(static_cast<uint32_t>(index.x));
        return {std::move(mesh.Scale({-1.0f, 1.0f, 1.0f})), primitive.material};
    }

    std::vector<ModelSurface> ReadSurfaces(int mesh) const {
        std::vector<ModelSurface> surfaces;
        for (const tinygltf::Primitive& primitive : _file.meshes.at(mesh).primitives)
            surfaces.push_back(ReadSurface(primitive));
        return surfaces;
    }

    ModelNode ReadNode(const tinygltf::Node& source) const {
        const glm::vec4 turn = FromFileRotation(VectorOf(source.rotation, {0.0f, 0.0f, 0.0f, 1.0f}));
        ModelNode node{.name = source.name, .skin = source.skin};
        // The quaternion is built with w first, while the file and `FromFileRotation` put it last.
        // Scale needs no mirroring, as it has no direction along an axis.
        node.placement = {FromFileAxes(VectorOf(source.translation, {})),
                          {turn.w, turn.x, turn.y, turn.z},
                          VectorOf(source.scale, glm::vec4(1.0f))};
        // A node without a mesh, such as a joint, ends here with no surfaces.
        if (source.mesh < 0) return node;
        node.surfaces = ReadSurfaces(source.mesh);
        const tinygltf::Value& extras = _file.meshes.at(source.mesh).extras;
        // The mesh's extras may list simpler versions, each with its `below` threshold and the
        // index of another mesh in the file. `ArrayLen` is only reached once the list is known to
        // exist.
        for (int i = 0; extras.Has("lods") && i < static_cast<int>(extras.Get("lods").ArrayLen()); ++i) {
            const tinygltf::Value& lod = extras.Get("lods").Get(i);
            node.lods.push_back({static_cast<float>(lod.Get("below").GetNumberAsDouble()),
                                 ReadSurfaces(lod.Get("mesh").GetNumberAsInt())});
        }
        return node;
    }

    ModelClip ReadClip(const tinygltf::Animation& animation) const {
        using enum ModelTrack::Property;
        ModelClip clip{animation.name};
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            const tinygltf::AnimationSampler& sampler = animation.samplers.at(channel.sampler);
            // Any path other than "rotation" or "scale" is treated as a position.
            ModelTrack track{channel.target_node, channel.target_path == "rotation" ? Rotation
                                                  : channel.target_path == "scale"  ? Scale
                                                                                    : Position};
            for (const glm::vec4& time : Read(sampler.input)) track.times.push_back(time.x);
            for (glm::vec4 value : Read(sampler.output)) {
                // Track values replace a node's placement, so they need the same conversion as in
                // `ReadNode`; without it, an animated node would jump to the mirrored side.
                if (track.property == Position) value = {FromFileAxes(value), 0.0f};
                track.values.push_back(track.property == Rotation ? FromFileRotation(value) : value);
            }
            clip.tracks.push_back(std::move(track));
        }
        return clip;
    }

    tinygltf::Model _file;
};

}  // namespace

Model DecodeGlb(std::string_view bytes) {
    return GlbDecoder(bytes).Decode();
}

}  // namespace bake
