/*
 * Renders recipes of baked models into one PNG made of equally sized cells. For each cell a fresh
 * `Studio` is filled by `Stage`, which poses a model, drops hidden nodes, bakes colours into
 * vertices and calls itself for carried models. The picture is then laid over a backdrop. Decoded
 * models and textures are cached for the length of the job and shared between cells; the studio
 * holds bare pointers to those textures.
 */
#include <algorithm>
#include <map>

#include "bake/frame/Baker.h"
#include "bake/preview/GltfReader.h"
#include "bake/preview/Studio.h"
#include "engine/core/Math.h"

namespace bake {

namespace {

// Moves each vertex by a weighted blend of its joints. A joint's move first undoes its rest matrix
// and then applies the posed one, so an unchanged pose leaves the mesh where it was, provided the
// four weights add up to 1.
Mesh Skinned(Mesh mesh, const ModelSkin& skin, const std::vector<glm::mat4>& rest,
             const std::vector<glm::mat4>& posed) {
    std::vector<glm::mat4> moves;
    moves.reserve(skin.joints.size());
    for (int joint : skin.joints) moves.push_back(posed.at(joint) * glm::inverse(rest.at(joint)));
    for (Vertex& vertex : mesh.vertices) {
        glm::mat4 move(0.0f);
        for (int i = 0; i < 4; ++i) move += moves.at(vertex.joints[i]) * vertex.weights[i];
        vertex.position = move * glm::vec4(vertex.position, 1.0f);
        vertex.normal = glm::mat3(move) * vertex.normal;
    }
    return mesh;
}

/// Photographs baked models: a thumbnail, a portrait, or a contact sheet of many cells.
class Photographer {
public:
    explicit Photographer(Job& job) : _job(job) {}

    void Bake() {
        const Recipe& recipe = _job.GetRecipe();
        const glm::ivec2 size = recipe.Vec2("size");
        const std::vector<Recipe> cells = recipe["cells"].Items();
        const int columns = recipe.Int("columns", 1);
        // Rounds up so that a partly filled row still gets its space: 7 cells in 3 columns give (7
        // + 2) / 3 = 3 rows.
        const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
        Image sheet(size.x * columns, size.y * rows);
        // Cells fill row by row: with 3 columns, cell 4 lands in column 1 of row 1, both counted
        // from 0.
        for (int i = 0; i < static_cast<int>(cells.size()); ++i)
            sheet.Draw(Shoot(cells[i], size), i % columns * size.x, i / columns * size.y);
        _job.Write(_job.Output() + ".png", sheet.ToPng());
    }

private:
    Image Shoot(const Recipe& cell, glm::ivec2 size) {
        cell.AllowOnly({"subjects", "from", "target", "fieldOfView", "fill", "exposure", "backdrop"});
        Studio studio;
        for (const Recipe& subject : cell["subjects"].Items()) Stage(subject, glm::mat4(1.0f), studio);
        Studio::Camera camera{cell.Vec3("from"), cell.Vec3("target", {}), cell.Float("fieldOfView", 20.0f)};
        if (cell.Has("fill")) camera.fill = cell.Float("fill");
        Image picture = Backdrop(cell.Items("backdrop"), size);
        // The photograph is clear around the subjects, so the backdrop has to be there first.
        picture.Draw(studio.Photograph(camera, size, cell.Float("exposure", 1.0f)), 0, 0);
        return picture;
    }

    /// From the first colour in the middle to the last in the corners.
    static Image Backdrop(const std::vector<Recipe>& colors, glm::ivec2 size) {
        Image backdrop(size.x, size.y);
        if (colors.empty()) return backdrop;
        const glm::vec4 middle = colors.front().Color(), corners = colors.back().Color();
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                // Distances are shares of the picture, measured from a point slightly above its
                // middle. The lower corners lie about 0.77 away and reach the last colour; the
                // upper ones, at about 0.65, get some 95% of it.
                const float distance = glm::length(glm::vec2(x, y) / glm::vec2(size) - glm::vec2(0.5f, 0.42f));
                backdrop.At(x, y) = glm::mix(middle, corners, glm::smoothstep(0.0f, 0.75f, distance));
            }
        }
        return backdrop;
    }

    void Stage(const Recipe& subject, const glm::mat4& parent, Studio& studio) {
        subject.AllowOnly({"model", "on", "at", "turn", "scale", "clip", "phase", "far", "hide", "tint", "carries"});
        const std::string path = subject.Text("model");
        // This reference outlives the loading of further models below, because a `std::map` does
        // not move its entries when it grows.
        const Model& model = LoadModel(path);
        const glm::mat4 place =
            parent * engine::ComposeMatrix(subject.Vec3("at", {}), engine::FromEuler(subject.Vec3("turn", {})),
                                           glm::vec3(subject.Float("scale", 1.0f)));
        // These matrices are in the model's own space; `place` is applied to the finished mesh
        // afterwards.
        const std::vector<glm::mat4> posed = PoseOf(subject, model);
        const std::vector<bool> hidden = HiddenNodes(subject, model);
        for (size_t index = 0; index < model.nodes.size(); ++index) {
            const ModelNode& node = model.nodes[index];
            if (hidden[index]) continue;
            for (const ModelSurface& surface :
                 subject.Bool("far", false) && !node.lods.empty() ? node.lods.back().surfaces : node.surfaces) {
                // A skinned mesh follows its joints alone, so its node's own matrix is not
                // applied. Both branches work on a copy, which leaves the cached model untouched
                // for other cells.
                Mesh mesh = node.skin < 0 ? Mesh(surface.mesh).Transform(posed[index])
                                          : Skinned(surface.mesh, model.skins.at(node.skin), model.Matrices(), posed);
                const ModelMaterial material =
                    surface.material < 0 ? ModelMaterial() : model.materials.at(surface.material);
                for (Vertex& vertex : mesh.vertices)
                    vertex.color *= material.color * subject.Color("tint", glm::vec4(1.0f));
                studio.Add(std::move(mesh.Transform(place)), LoadTexture(path, material.texture));
            }
        }
        // Carried models hang from the posed node, so they follow the clip and inherit the
        // carrier's place, turn and scale.
        for (const Recipe& carried : subject.Items("carries"))
            Stage(carried, place * posed[NodeNamed(carried["on"], model)], studio);
    }

    static int NodeNamed(const Recipe& name, const Model& model) {
        const int node = model.FindNode(name.Text());
        if (node < 0) name.Fail("the model has no such node");
        return node;
    }

    static std::vector<bool> HiddenNodes(const Recipe& subject, const Model& model) {
        std::vector<bool> hidden(model.nodes.size());
        for (const Recipe& name : subject.Items("hide")) hidden[NodeNamed(name, model)] = true;
        // A single pass passes hiding down to all descendants as long as parents stand before
        // their children in the list.
        for (size_t node = 0; node < hidden.size(); ++node) {
            if (model.nodes[node].parent >= 0 && hidden[model.nodes[node].parent]) hidden[node] = true;
        }
        return hidden;
    }

    /// A clip is named "Model#Clip", and finds its nodes by name.
    std::vector<glm::mat4> PoseOf(const Recipe& subject, const Model& model) {
        if (!subject.Has("clip")) return model.Matrices();
        const std::string path = subject.Text("clip");
        const Model& source = LoadModel(path.substr(0, path.find('#')));
        const auto found = std::ranges::find(source.clips, path.substr(path.find('#') + 1), &ModelClip::name);
        if (found == source.clips.end()) subject["clip"].Fail("there is no such clip");
        ModelClip clip = *found;
        // Track indices belong to the clip's source model, so they are translated by node name on
        // a copy of the clip. Tracks for nodes that this model lacks become -1 and are erased
        // next.
        for (ModelTrack& track : clip.tracks) track.node = model.FindNode(source.nodes.at(track.node).name);
        std::erase_if(clip.tracks, [](const ModelTrack& track) { return track.node < 0; });
        // `phase` is a share of the clip: 0.25 of a 2-second clip shows it at 0.5 seconds. The
        // length comes from the untrimmed clip, so erased tracks cannot shift the moment shown.
        return model.Matrices(&clip, subject.Float("phase", 0.0f) * found->Length());
    }

    const Model& LoadModel(const std::string& path) {
        if (!_models.contains(path)) _models[path] = DecodeGlb(_job.ReadBaked(path + ".glb"));
        return _models[path];
    }

    const Image* LoadTexture(const std::string& modelPath, const std::string& file) {
        if (file.empty()) return nullptr;
        // Texture names are relative to the model's folder: "a/b" with "c.png" gives "a/c.png".
        // Without a slash, `rfind` gives `npos`, which wraps to 0, and the file name stands alone.
        const std::string path = modelPath.substr(0, modelPath.rfind('/') + 1) + file;
        if (!_textures.contains(path)) _textures[path] = Image::FromPng(_job.ReadBaked(path));
        // The studio keeps this pointer until the cell is drawn, so entries must stay put while
        // more textures load.
        return &_textures[path];
    }

    Job& _job;
    std::map<std::string, Model> _models;
    std::map<std::string, Image> _textures;
};

const Baker photographBaker{"photograph", [](Job& job) { Photographer(job).Bake(); }};

}  // namespace

}  // namespace bake
