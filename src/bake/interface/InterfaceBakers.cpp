/*
 * Turns recipes of SVG drawings into atlases, single pictures and contact sheets, and writes the
 * results through the job. For atlases and sheets, PackDrawings first renders the drawings in
 * parallel and finds a place for each, and the baker then copies the images to those places. The
 * atlas surrounds its sprites with repeated edge pixels, while the sheet blends its drawings over
 * a background.
 */
#include "bake/frame/Baker.h"
#include "bake/frame/Parallel.h"
#include "bake/interface/Drawing.h"
#include "bake/interface/Shelves.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

/// Enough for two levels of minification.
constexpr int SpriteBleed = 4;

// Index i means the same drawing in `drawings`, `images` and `layout.corners`.
struct PackedDrawings {
    std::vector<std::pair<std::string, Recipe>> drawings;
    std::vector<Image> images;
    ShelfLayout layout;
};

PackedDrawings PackDrawings(const Recipe& recipe, int margin) {
    PackedDrawings packed;
    packed.drawings = recipe["drawings"].Fields();
    // The list gets its full size first, so each parallel call assigns its own element and needs
    // no lock.
    packed.images.resize(packed.drawings.size());
    const float scale = recipe.Float("scale");
    ParallelFor(packed.drawings.size(),
                [&](size_t i) { packed.images[i] = RenderDrawing(packed.drawings[i].second, scale); });

    std::vector<glm::ivec2> sizes;
    sizes.reserve(packed.images.size());
    for (const Image& image : packed.images) sizes.emplace_back(image.Width(), image.Height());
    packed.layout = PackOnShelves(sizes, recipe.Int("width"), margin);
    return packed;
}

// Copies the sprite and a border around it, where clamping repeats the nearest edge pixel: x = -4
// reads column 0. Image::At checks no bounds, so the corner must have SpriteBleed free pixels on
// every side.
void CopyWithBleed(const Image& sprite, Image& atlas, glm::ivec2 corner) {
    for (int y = -SpriteBleed; y < sprite.Height() + SpriteBleed; ++y) {
        for (int x = -SpriteBleed; x < sprite.Width() + SpriteBleed; ++x) {
            atlas.At(corner.x + x, corner.y + y) =
                sprite.At(std::clamp(x, 0, sprite.Width() - 1), std::clamp(y, 0, sprite.Height() - 1));
        }
    }
}

// `rect` covers the sprite without its bleed, in atlas pixels. Border sides are authored in
// drawing units and scaled to pixels, so 6 at scale 2 becomes 12; without a border the key is left
// out.
nlohmann::json DescribeSprite(const Recipe& drawing, const Image& image, glm::ivec2 corner, float scale) {
    nlohmann::json sprite{{"rect", {corner.x, corner.y, image.Width(), image.Height()}}};
    for (const Recipe& side : drawing.Items("border")) sprite["border"].push_back(std::lround(side.Float() * scale));
    return sprite;
}

/// `{ scale, width, drawings: { Name: drawing } }` gives a PNG and the .atlas file that names its sprites.
void BakeAtlas(Job& job) {
    // The packing margin has to be at least the bleed, or CopyWithBleed would write over
    // neighbouring sprites or past the atlas.
    const PackedDrawings packed = PackDrawings(job.GetRecipe(), SpriteBleed);
    const float scale = job.GetRecipe().Float("scale");
    Image atlas(job.GetRecipe().Int("width"), packed.layout.height);
    nlohmann::json index{{"texture", job.Output()}, {"scale", scale}};
    for (size_t i = 0; i < packed.images.size(); ++i) {
        const auto& [name, drawing] = packed.drawings[i];
        CopyWithBleed(packed.images[i], atlas, packed.layout.corners[i]);
        index["sprites"][name] = DescribeSprite(drawing, packed.images[i], packed.layout.corners[i], scale);
    }
    job.Write(job.Output() + ".png", atlas.ToPng());
    job.Write(job.Output() + ".atlas", index.dump());
}

/// `{ scale, drawing }` gives a PNG.
void BakePicture(Job& job) {
    const Recipe& recipe = job.GetRecipe();
    job.Write(job.Output() + ".png", RenderDrawing(recipe["drawing"], recipe.Float("scale", 1.0f)).ToPng());
}

/// `{ scale, width, background, drawings }` gives a contact sheet.
void BakeDrawingSheet(Job& job) {
    constexpr int Margin = 8;
    const Recipe& recipe = job.GetRecipe();
    const PackedDrawings packed = PackDrawings(recipe, Margin);
    Image sheet(recipe.Int("width"), packed.layout.height, recipe.Color("background"));
    for (size_t i = 0; i < packed.images.size(); ++i) {
        // Draw blends instead of copying, so the background shows through clear parts.
        sheet.Draw(packed.images[i], packed.layout.corners[i].x, packed.layout.corners[i].y);
    }
    job.Write(job.Output() + ".png", sheet.ToPng());
}

// Nothing else here uses these three objects; their constructors receive the name and the function
// during static initialisation.
const Baker atlasBaker{"atlas", &BakeAtlas};
const Baker pictureBaker{"picture", &BakePicture};
const Baker drawingSheetBaker{"drawing-sheet", &BakeDrawingSheet};

}  // namespace
}  // namespace bake
