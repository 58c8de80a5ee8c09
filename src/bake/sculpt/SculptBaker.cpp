/*
 * Turns a recipe into a painted texture and a binary glTF model. The Sculptor's constructor reads
 * joints, shapes and strokes and gathers the chart sizes; Bake then packs these into one atlas,
 * which both the painting and the final texture coordinates go through, so the two agree. Painting
 * happens where the shapes are authored, and Gather later moves the triangles into the space of
 * their node or skin. Charts are numbered across the whole model, each piece starting at its
 * firstChart.
 */
#include <algorithm>

#include <meshoptimizer.h>

#include "bake/frame/Baker.h"
#include "bake/model/GltfWriter.h"
#include "bake/sculpt/Armature.h"
#include "bake/sculpt/Loft.h"
#include "bake/sculpt/Occluder.h"
#include "bake/sculpt/Painter.h"
#include "bake/sculpt/Slab.h"
#include "bake/sculpt/Stroke.h"

namespace bake {

namespace {

/// Shapes of different shade groups are held this far apart while their shade is worked out.
constexpr glm::vec3 ShadeGroupStep{0.0f, 0.0f, 4.0f};

struct Piece {
    Patchwork patchwork;
    int node = 0;
    size_t firstChart = 0;
    std::vector<std::string> tags;
    glm::vec3 color;
    glm::vec3 shadeOffset;
    // How much full enclosure darkens: at 0.6 a wholly hidden point keeps 0.4 of its colour.
    float shade = 1.0f;
    /// Where the shape stands. Its paint is worked out for the first place and shared by the others.
    std::vector<glm::mat4> places;
};

// LeftHand becomes RightHand and the other way round; a bone with neither prefix is its own other
// side.
std::string OtherSide(const std::string& bone) {
    if (bone.starts_with("Left")) return "Right" + bone.substr(4);
    return bone.starts_with("Right") ? "Left" + bone.substr(5) : bone;
}

// Merges vertices that are equal byte for byte, so those that differ in normal or texture
// coordinates stay apart and hard edges survive.
Mesh Welded(const Mesh& mesh) {
    std::vector<uint32_t> remap(mesh.vertices.size());
    Mesh welded{{}, mesh.indices};
    welded.vertices.resize(meshopt_generateVertexRemap(remap.data(), mesh.indices.data(), mesh.indices.size(),
                                                       mesh.vertices.data(), mesh.vertices.size(), sizeof(Vertex)));
    meshopt_remapVertexBuffer(welded.vertices.data(), mesh.vertices.data(), mesh.vertices.size(), sizeof(Vertex),
                              remap.data());
    meshopt_remapIndexBuffer(welded.indices.data(), mesh.indices.data(), mesh.indices.size(), remap.data());
    return welded;
}

/// Bakes a model and its one painted texture from lofts and slabs.
class Sculptor {
public:
    explicit Sculptor(Job& job) : _job(job), _recipe(job.GetRecipe()), _armature(job) {
        // Joints come before shapes, because BuildPiece looks bones up in the finished list.
        for (const Recipe& bone : _recipe.Items("joints")) _skin.joints.push_back(_armature.Find(bone.Text(), bone));
        for (const Recipe& shape : _recipe["shapes"].Items()) _pieces.push_back(BuildPiece(shape));
        for (const Recipe& stroke : _recipe.Items("paint")) _strokes.emplace_back(stroke);
        if (_pieces.empty()) _recipe["shapes"].Fail("a model needs a shape");
    }

    void Bake() {
        const Atlas atlas(_chartSizes, _recipe.Int("textureSize", 256));
        _job.Write(TexturePath() + ".png", PaintTexture(atlas).ToPng());
        AddMaterial();
        if (!_skin.joints.empty()) _armature.model.skins.push_back(_skin);
        for (size_t node = 0; node < _armature.model.nodes.size(); ++node) AddSurfaces(static_cast<int>(node), atlas);
        _job.Write(_job.Output() + ".glb", EncodeGlb(_armature.model));
    }

private:
    std::string TexturePath() const { return _job.Output() + "Paint"; }

    /// The count of joints when the bone is none of them.
    size_t JointNamed(const std::string& bone) const {
        return std::ranges::find(_skin.joints, _armature.model.FindNode(bone)) - _skin.joints.begin();
    }

    Piece BuildPiece(const Recipe& shape) {
        const JointFinder findJoint = [&](const std::string& bone, const Recipe& where) {
            if (JointNamed(bone) == _skin.joints.size()) where.Fail("\"" + bone + "\" is not among the joints");
            return static_cast<int>(JointNamed(bone));
        };
        Piece piece;
        piece.patchwork = shape.Has("outline") ? BuildSlab(shape) : BuildLoft(shape, findJoint);
        piece.node = _armature.Find(shape.Text("node", _recipe.Text("node", "")), shape);
        piece.color = shape.Color("color");
        piece.shadeOffset = ShadeGroupStep * shape.Float("shadeGroup", 0.0f);
        piece.shade = shape.Float("shade", _recipe.Float("shade", 0.6f));
        for (const Recipe& tag : shape.Items("tags")) piece.tags.push_back(tag.Text());
        piece.places = PlacesOf(shape);
        for (Mesh* mesh : {&piece.patchwork.mesh, &piece.patchwork.farMesh}) {
            // Alpha holds what gloss leaves over: a gloss of 0.3 is stored as 0.7.
            mesh->Paint({1.0f, 1.0f, 1.0f, 1.0f - shape.Float("gloss", 0.0f)});
            // A slab is rigid, so the whole of it follows the first bone named. A loft was handed
            // findJoint above instead.
            if (shape.Has("outline") && shape.Has("bones"))
                Bind(*mesh, findJoint(shape["bones"].Fields().at(0).first, shape));
        }
        // Read before this shape's charts are appended: after 5 earlier charts, its own chart 2 is
        // chart 7 of the model. Detail scales only the sizes for the atlas; the patchwork keeps
        // its metres, and PaintPiece gets the detail back from the ratio.
        piece.firstChart = _chartSizes.size();
        for (const glm::vec2& size : piece.patchwork.chartSizes)
            _chartSizes.push_back(size * shape.Float("detail", 1.0f));
        return piece;
    }

    static void Bind(Mesh& mesh, int joint) {
        for (Vertex& vertex : mesh.vertices) {
            vertex.joints.x = static_cast<uint8_t>(joint);
            vertex.weights.x = 1.0f;
        }
    }

    static std::vector<glm::mat4> PlacesOf(const Recipe& shape) {
        glm::mat4 place(1.0f);
        for (const Recipe& step : shape.Items("placed")) {
            const glm::quat turn = glm::quat_cast(RotationMatrix(step.Vec3("turn", {})));
            // Each step multiplies from the left, so steps act in the order listed, and a turn
            // after a move swings the shape about the origin.
            place = Placement{step.Vec3("move", {}), turn, step.Vec3("scale", glm::vec3(1.0f))}.Matrix() * place;
        }
        std::vector<glm::mat4> places;
        for (int copy = 0; copy < shape.Int("times", 1); ++copy) {
            // Copy 0 stays put and copy n moves by n times the step. Three times with mirror gives
            // six places, each copy followed by its reflection in x.
            places.push_back(Placement{shape.Vec3("every", {}) * static_cast<float>(copy)}.Matrix() * place);
            if (shape.Bool("mirror", false))
                places.push_back(Placement{.scale = {-1.0f, 1.0f, 1.0f}}.Matrix() * places.back());
        }
        return places;
    }

    Mesh Placed(Mesh mesh, const glm::mat4& place) const {
        // A negative determinant means the place mirrors the shape, so vertices bound to a left
        // bone must follow the right one. Joint numbers index the skin's list, hence the way
        // through the node's name and back.
        if (!_skin.joints.empty() && glm::determinant(place) < 0.0f) {
            for (Vertex& vertex : mesh.vertices) {
                for (int i = 0; i < 4; ++i) {
                    const std::string& bone = _armature.model.nodes[_skin.joints[vertex.joints[i]]].name;
                    vertex.joints[i] = static_cast<uint8_t>(JointNamed(OtherSide(bone)));
                }
            }
        }
        return mesh.Transform(place);
    }

    Image PaintTexture(const Atlas& atlas) const {
        Mesh everything;
        for (const Piece& piece : _pieces) {
            // Every copy goes in, so that copies can shade one another, while groups lie whole
            // steps of 4 metres apart, far beyond the default reach of 0.08.
            for (const glm::mat4& place : piece.places)
                everything.Append(Placed(piece.patchwork.mesh, place).Move(piece.shadeOffset));
        }
        const Occluder occluder(everything, _recipe.Float("shadeReach", 0.08f));
        Painter painter(atlas);
        for (const Piece& piece : _pieces) PaintPiece(piece, atlas, occluder, painter);
        return painter.Picture();
    }

    void PaintPiece(const Piece& piece, const Atlas& atlas, const Occluder& occluder, Painter& painter) const {
        std::vector<const Stroke*> strokes;
        for (const Stroke& stroke : _strokes) {
            if (stroke.AppliesTo(piece.tags)) strokes.push_back(&stroke);
        }
        const Mesh mesh = Placed(piece.patchwork.mesh, piece.places.front());
        std::vector<std::vector<Vertex>> charts(piece.patchwork.chartSizes.size());
        // Index order is kept, so a triangle's three corners, which must name the same chart,
        // arrive side by side as PaintChart expects.
        for (uint32_t index : mesh.indices) {
            Vertex vertex = mesh.vertices[index];
            const size_t chart = Patchwork::ChartOf(vertex.uv);
            vertex.uv = atlas.TexelOf(piece.firstChart + chart, Patchwork::Within(vertex.uv));
            charts[chart].push_back(vertex);
        }
        const float detail = glm::length(_chartSizes[piece.firstChart]) / glm::length(piece.patchwork.chartSizes[0]);
        // At 100 texels per metre and a detail of 2, a texel covers 0.005 metres.
        const float texelSize = 1.0f / (atlas.TexelsPerMetre() * detail);
        const auto colorAt = [&](glm::vec3 position, glm::vec3 normal) {
            glm::vec3 color = piece.color;
            for (const Stroke* stroke : strokes) color = stroke->Over(color, position, normal, texelSize);
            return color;
        };
        const auto lightAt = [&](glm::vec3 position, glm::vec3 normal) {
            // The lookup adds the same offset the mesh was moved by. With a shade of 0.6, an
            // openness of 0.5 leaves 0.7 of the light.
            return 1.0f - piece.shade * (1.0f - occluder.Openness(position + piece.shadeOffset, normal));
        };
        for (size_t chart = 0; chart < charts.size(); ++chart)
            painter.PaintChart(piece.firstChart + chart, charts[chart], colorAt, lightAt);
    }

    void AddMaterial() {
        ModelMaterial material{.name = "Paint"};
        material.extras = engine::Json::Parse(_recipe.Has("material") ? _recipe["material"].Dump()
                                                                      : R"({"shader": "Shaders/Character"})");
        // Values given by the recipe are kept, except that _MainTex is set to the baked texture.
        engine::Json values = material.extras.Contains("values") ? material.extras.At("values") : engine::Json();
        material.extras.Set("values", values.Set("_MainTex", TexturePath()));
        // Keeps the name after the last slash; without a slash, npos plus 1 wraps to 0 and the
        // whole path is taken.
        material.texture = TexturePath().substr(TexturePath().rfind('/') + 1) + ".png";
        _armature.model.AddMaterial(std::move(material));
    }

    // The full and the far mesh carry the same chart numbers, so one texture serves both.
    Mesh Gather(int node, Mesh Patchwork::*which, const Atlas& atlas) const {
        Mesh gathered;
        for (const Piece& piece : _pieces) {
            if (piece.node != node) continue;
            Mesh mesh = piece.patchwork.*which;
            for (Vertex& vertex : mesh.vertices) {
                const size_t chart = piece.firstChart + Patchwork::ChartOf(vertex.uv);
                vertex.uv = atlas.TexelOf(chart, Patchwork::Within(vertex.uv)) / static_cast<float>(atlas.Size());
            }
            for (const glm::mat4& place : piece.places) gathered.Append(Placed(mesh, place));
        }
        if (gathered.indices.empty()) return gathered;
        const int anchor = _skin.joints.empty() ? node : _skin.joints.front();
        // Vertices are still in the authored space. Without a skin the inverse takes them into the
        // node's own space. With one, the first joint's two matrices take them from the authored
        // pose to where the model's nodes stand, and cancel out if they agree.
        const glm::mat4 into = _skin.joints.empty() ? glm::mat4(1.0f) : _armature.model.Matrices()[anchor];
        return Welded(gathered.Transform(into * glm::inverse(_armature.AuthoredMatrix(anchor))));
    }

    void AddSurfaces(int index, const Atlas& atlas) {
        _armature.model.AddSurface(index, Gather(index, &Patchwork::mesh, atlas), 0);
        ModelNode& node = _armature.model.nodes[index];
        if (node.surfaces.empty()) return;
        if (!_skin.joints.empty()) node.skin = 0;
        node.hideBelow = _recipe.Float("hideBelow", 0.0f);
        if (!_recipe.Has("farBelow")) return;
        Mesh far = Gather(index, &Patchwork::farMesh, atlas);
        // Once farBelow is set, each node with a surface needs a shape with far triangles.
        if (far.indices.empty()) _recipe["farBelow"].Fail("no shape of \"" + node.name + "\" has farSides");
        node.lods.push_back({_recipe.Float("farBelow"), {{std::move(far), 0}}});
    }

    Job& _job;
    const Recipe& _recipe;
    Armature _armature;
    ModelSkin _skin;
    std::vector<Piece> _pieces;
    std::vector<glm::vec2> _chartSizes;
    std::vector<Stroke> _strokes;
};

// Each job gets its own Sculptor, so no pieces or charts carry over between models.
const Baker sculptBaker{"sculpt", [](Job& job) { Sculptor(job).Bake(); }};

}  // namespace

}  // namespace bake
