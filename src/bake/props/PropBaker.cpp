/*
 * Turns a prop recipe into a binary glTF model. `BakeProp` adds the materials, then `AddPropNode`
 * walks the recipe and its `children` depth first, making one node for each. `PropSurfaces`
 * gathers a node's painted shapes by material, once for the near look and again when a far one is
 * asked for.
 */
#include "bake/frame/Baker.h"
#include "bake/model/GltfWriter.h"
#include "bake/props/Prop.h"

namespace bake {

namespace {

// These number both the model's materials and the slots in `PropSurfaces`, so `AddPropMaterials`
// must add them in this order.
enum PropMaterial { PaintMaterial, GlassMaterial };

void AddPropMaterials(Model& model) {
    model.AddMaterial({.name = "Paint"});
    model.AddMaterial({.name = "Glass", .alpha = ModelMaterial::Alpha::Blend, .doubleSided = true});
}

std::vector<ModelSurface> PropSurfaces(const Prop& prop, const Tints& tints, bool near) {
    std::vector<ModelSurface> surfaces{{.material = PaintMaterial}, {.material = GlassMaterial}};
    for (const PropShape& shape : prop.shapes) {
        if (!(near ? shape.ShowsNear() : shape.ShowsFar())) continue;
        Mesh mesh = shape.Painted(tints);
        if (shape.finish.glass) {
            // Blending reads alpha as opacity, so glass takes the finish's own alpha in place of
            // what `Painted` left there.
            for (Vertex& vertex : mesh.vertices) vertex.color.a = shape.finish.color.a;
        }
        surfaces[shape.finish.glass ? GlassMaterial : PaintMaterial].mesh.Append(mesh);
    }
    // Empty slots can go only after the loop, which finds a slot by its material number.
    std::erase_if(surfaces, [](const ModelSurface& surface) { return surface.mesh.vertices.empty(); });
    return surfaces;
}

void AddPropNode(Model& model, const Recipe& recipe, const std::string& name, int parent, const Tints& given) {
    Dice dice(0);
    const Prop prop = Prop::Read(recipe);
    // The seed is fixed, so a recipe bakes alike each time. Children receive these tints as given
    // and roll just for those still lacking.
    const Tints tints = prop.palette.Roll(dice, given);
    const int index = model.AddNode(
        name, parent,
        {.position = recipe.Vec3("at", {}), .rotation = glm::quat_cast(RotationMatrix(recipe.Vec3("rotate", {})))});

    // This reference is done with before the recursion below, where adding nodes could move the
    // storage.
    ModelNode& node = model.nodes[static_cast<size_t>(index)];
    node.surfaces = PropSurfaces(prop, tints, true);
    if (recipe.Has("farBelow")) node.lods.push_back({recipe.Float("farBelow"), PropSurfaces(prop, tints, false)});
    node.hideBelow = recipe.Float("hideBelow", 0.0f);
    for (const Recipe& child : recipe.Items("children")) AddPropNode(model, child, child.Text("name"), index, tints);
}

void BakeProp(Job& job) {
    Model model;
    AddPropMaterials(model);
    const std::string output = job.Output();
    AddPropNode(model, job.GetRecipe(), output.substr(output.rfind('/') + 1), -1, {});
    job.Write(output + ".glb", EncodeGlb(model));
}

const Baker propBaker{"prop", &BakeProp};

}  // namespace

}  // namespace bake
