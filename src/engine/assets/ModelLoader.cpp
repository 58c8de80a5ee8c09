/*
 * Turns the bytes of a .glb file into a template scene object and the assets it uses. The bytes
 * are first decoded into a ModelFile with checked indices; an import then makes textures,
 * materials, meshes and clips, and writes the nodes as JSON that ContentReader builds the template
 * from. That JSON refers to meshes and materials by reference strings, so they must be published
 * before the nodes are described. Meshes from a file with a source also get a function that reads
 * their geometry again, through a system that shares one parse among them.
 */
#include "engine/assets/ModelLoader.h"

#include <filesystem>
#include <map>

#include "engine/assets/Material.h"
#include "engine/assets/Mesh.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ContentSource.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/World.h"
#include "engine/scene/internal/ContentReader.h"

namespace engine {
namespace {

// Constant initialization comes before any dynamic one, so a maker registered from another file's
// static initializer is not overwritten. While it is null, models load without clips.
constinit ModelClipMaker modelClipMaker = nullptr;

template <int N>
Json NumbersOf(const glm::vec<N, float>& vector) {
    Json numbers;
    for (int i = 0; i < N; ++i) numbers.Append(vector[i]);
    return numbers;
}

// A copy, which callers may edit; null or anything but an object counts as having no members.
Json::Object MembersOf(const Json* object) {
    return object && object->IsObject() ? object->Members() : Json::Object();
}

Json::Array ItemsOf(const Json* list) {
    return list ? list->Items() : Json::Array();
}

/// Model files that meshes read again, each read and parsed once for all its meshes that ask together, as every mesh
/// of a city does when the light changes. A file is let go once a frame ends in which none of its meshes asked.
class ModelRereads : public System {
public:
    // The entry is stored only once the parse has succeeded, so after a throw the next call tries
    // afresh. The source is part of the key, which keeps equal paths from different sources apart.
    Geometry Read(const std::shared_ptr<const ContentSource>& source, const std::string& path, size_t index) {
        const Key key(source.get(), path);
        auto open = _open.find(key);
        if (open == _open.end()) open = _open.emplace(key, Open{source, ModelMeshes(source->Read(path))}).first;
        open->second.asked = true;
        return open->second.meshes.Read(index);
    }

    void EndFrame() override {
        // The exchange tests the flag and clears it for the next frame: a file last asked for in
        // frame 5 survives the end of frame 5 and goes at the end of frame 6.
        for (auto open = _open.begin(); open != _open.end();)
            open = std::exchange(open->second.asked, false) ? std::next(open) : _open.erase(open);
    }

private:
    struct Open {
        /// Keeps the key's source from being reused.
        std::shared_ptr<const ContentSource> source;
        ModelMeshes meshes;
        bool asked = false;
    };
    using Key = std::pair<const ContentSource*, std::string>;

    std::map<Key, Open> _open;
};

/// A mesh's data from its file again, for once the device holds it and it has let go of its own copy.
Geometry::Source ReadAgain(const ResourceFile& file, size_t index) {
    // Source and path are captured by value, since the function may run long after the
    // ResourceFile has gone.
    return [source = file.source, path = file.file, index] {
        try {
            // Without a world there is no system to keep the parse, so each call parses the whole
            // file.
            if (!World::Exists()) return ModelMeshes(source->Read(path)).Read(index);
            return SystemOf<ModelRereads>().Read(source, path, index);
        } catch (const std::exception& error) {
            Log::Error("{} cannot be read again: {}", path, error.what());
            return Geometry();
        }
    };
}

/// Makes a model's assets, and describes its nodes as a template file would.
class ModelImport {
public:
    ModelImport(const ResourceFile& file, ModelFile model) : _file(file), _model(std::move(model)) {}

    Ref<SceneObject> Run() {
        for (ModelFile::Picture& picture : _model.images) _textures.push_back(TextureOf(picture));
        // The last material serves the primitives that name none.
        _model.materials.push_back({.name = "Default"});
        for (size_t i = 0; i < _model.materials.size(); ++i) AddMaterial(i);
        for (size_t i = 0; i < _model.meshes.size(); ++i) AddMesh(i);
        // A separate pass after all meshes exist, because a level may name a mesh that comes later
        // in the file.
        for (size_t i = 0; i < _model.meshes.size(); ++i) AddLevels(_model.meshes[i].extras, *_meshes[i]);
        for (const ModelFile::Clip& clip : _model.clips) AddClip(clip);
        return ContentReader(&_file).ReadTemplate(DescribeRoot());
    }

private:
    /// By its name, and by its number for the references of the template. Answers such a reference.
    std::string Publish(Asset& asset, const std::string& name, std::string_view kind, size_t index) {
        // Names may be empty or repeated, but kind and number are unique within a file. Mesh 2 is
        // published as "Mesh 2", and the answer is "@", the file's path and "#Mesh 2".
        const std::string numbered = fmt::format("{} {}", kind, index);
        _file.Publish(asset, numbered);
        if (!name.empty()) _file.Publish(asset, name);
        asset.SetAssetName(name.empty() ? numbered : name);
        return fmt::format("@{}#{}", _file.file, numbered);
    }

    Ref<Texture> TextureOf(ModelFile::Picture& picture) const {
        if (picture.file.empty()) return Texture::Create(std::move(picture.image));
        // Relative to the model's folder: for Models/Town/a.glb, ../Textures/b.png becomes
        // Models/Textures/b.png.
        const std::string path = (std::filesystem::path(_file.file).parent_path() / picture.file).lexically_normal();
        if (const Ref<Texture> texture = Resources::Load<Texture>(path)) return texture;
        Log::Error("{}: there is no texture {}", _file.file, path);
        return Texture::StandIn(path);
    }

    void AddMaterial(size_t index) {
        const ModelFile::Surface& surface = _model.materials[index];
        if (const Json* shared = surface.extras.Find("material")) {
            // The surface's own color and image are ignored here. A path is still added, as
            // _materialPaths must stay in step with the materials' numbers.
            _materialPaths.push_back("@" + shared->AsString());
            return;
        }
        Json fields = MembersOf(&surface.extras);
        if (!fields.Contains("shader"))
            fields.Set("shader", surface.blends ? "Shaders/Transparent" : "Shaders/Character");
        const Ref<Material> material = Material::Create(nullptr);
        material->SetColor(surface.color);
        if (surface.image != -1) material->SetMainTexture(_textures[surface.image]);
        // Read after the color and texture are set, so that fields in the extras win over them.
        ContentReader(&_file).ReadFields(material.Get(), material->Reflection(), fields);
        _materialPaths.push_back(Publish(*material, surface.name, "Material", index));
    }

    void AddMesh(size_t index) {
        ModelFile::Shape& shape = _model.meshes[index];
        // Must come before the geometry is moved into the mesh. The shape's materials and extras
        // stay behind in the model, for AddLevels and DescribeRenderer.
        if (_file.source) shape.geometry.SetSource(ReadAgain(_file, index));
        _meshes.push_back(Mesh::Create(shape.name, std::move(shape.geometry)));
        _meshPaths.push_back(Publish(*_meshes.back(), shape.name, "Mesh", index));
    }

    void AddLevels(const Json& extras, Mesh& mesh) const {
        if (const Json* limit = extras.Find("hideBelow")) mesh.hideBelow = limit->AsFloat();
        for (const Json& level : ItemsOf(extras.Find("lods"))) {
            mesh.levels.push_back({_meshes.at(level.At("mesh").AsInt()), level.At("below").AsFloat()});
        }
    }

    void AddClip(const ModelFile::Clip& source) const {
        if (!modelClipMaker) return;
        const Ref<Asset> clip = modelClipMaker(source);
        clip->SetAssetName(source.name);
        _file.Publish(*clip, source.name);
    }

    Json DescribeRoot() {
        // Renamed before anything is described, so a bone that refers to this node gets the new
        // name too.
        if (_model.roots.size() == 1) _model.nodes[_model.roots.front()].name = _file.name;
        Json::Array roots;
        for (const int root : _model.roots) roots.push_back(Describe(_model.nodes[root]));
        // No root, or several, are gathered under one new object named after the file.
        return roots.size() == 1 ? roots.front() : Json().Set("name", _file.name).Set("children", roots);
    }

    Json Describe(const ModelFile::Node& node) {
        const Quaternion& turn = node.rotation;
        // The extras are the base, and the node's own name and pose replace members of the same
        // name. "renderer" is taken out because DescribeRenderer merges it into the component.
        Json object = MembersOf(&node.extras);
        object.Remove("renderer");
        object.Set("name", node.name).Set("position", NumbersOf(node.position)).Set("scale", NumbersOf(node.scale));
        object.Set("rotation", NumbersOf(Vector4(turn.x, turn.y, turn.z, turn.w)));

        Json::Array components = ItemsOf(node.extras.Find("components"));
        if (node.mesh != -1) components.insert(components.begin(), DescribeRenderer(node));
        Json::Array children = ItemsOf(node.extras.Find("children"));
        // The recursion ends because decoding refuses a node with two parents.
        for (const int child : node.children) children.push_back(Describe(_model.nodes[child]));
        return object.Set("components", std::move(components)).Set("children", std::move(children));
    }

    Json DescribeRenderer(const ModelFile::Node& node) {
        Json::Array materials;
        for (const int index : _model.meshes[node.mesh].materials) {
            // The default material was added last, so its path is at the back: with three
            // materials in the file, -1 gives "Material 3".
            materials.emplace_back(index == -1 ? _materialPaths.back() : _materialPaths[index]);
        }
        Json renderer;
        renderer.Set("$type", node.skin == -1 ? "MeshRenderer" : "SkinnedMeshRenderer");
        renderer.Set("mesh", _meshPaths[node.mesh]).Set("materials", std::move(materials));
        if (node.skin != -1) {
            const ModelFile::Skin& skin = _model.skins[node.skin];
            _meshes[node.mesh]->Bind(skin.inverseBindPoses);
            Json::Array bones;
            // Bones keep the order of the skin's joints, which is also that of the inverse bind
            // poses bound above.
            for (const int joint : skin.joints) bones.emplace_back(_model.nodes[joint].name);
            renderer.Set("bones", std::move(bones));
        }
        // Applied last, so the extras can replace the type, mesh, materials or bones chosen above.
        for (const auto& [key, value] : MembersOf(node.extras.Find("renderer"))) {
            renderer.Set(key == "enabled" ? "$enabled" : key, value);
        }
        return renderer;
    }

    const ResourceFile& _file;
    ModelFile _model;
    std::vector<Ref<Texture>> _textures;
    std::vector<Ref<Mesh>> _meshes;
    std::vector<std::string> _meshPaths;
    std::vector<std::string> _materialPaths;
};

Ref<Authored> LoadModel(const ResourceFile& file) {
    ModelFile model;
    try {
        // The cast holds only while ParseModel is what prepares these files; change the two
        // together. With nothing prepared, Decode parses the bytes itself.
        model = ModelFile::Decode(file.bytes, static_cast<const ParsedGltf*>(file.prepared.get()));
    } catch (const std::runtime_error& error) {
        Log::Error("{} is damaged: {}", file.file, error.what());
        return StandInModel(file.name);
    }
    return ModelImport(file, std::move(model)).Run();
}

// The shared pointer still destroys a ParsedGltf after its type is erased. The parse points into
// the bytes, so they must stay in place until it is released.
std::shared_ptr<const void> ParseModel(std::string_view bytes) {
    return ModelFile::Parse(bytes);
}

// These exist for their initializers, which register both functions during static initialization.
[[maybe_unused]] const bool loadsModels = Resources::RegisterLoader(".glb", LoadModel);
[[maybe_unused]] const bool parsesModelsAhead = Resources::RegisterPreparer(".glb", ParseModel);

}  // namespace

// Returns true so that a call can initialize a static constant. A later call replaces the maker,
// and models already loaded are not revisited.
bool RegisterModelClipMaker(ModelClipMaker maker) {
    modelClipMaker = maker;
    return true;
}

Ref<SceneObject> StandInModel(const std::string& name) {
    const Ref<SceneObject> model = SceneObject::CreateTemplate(name);
    model->AddComponent<MeshRenderer>()->SetMesh(Mesh::StandIn(name));
    return model;
}

}  // namespace engine
