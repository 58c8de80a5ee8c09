/*
 * Paints two square, repeating textures texel by texel and writes them as PNG. PaintedTexture
 * calls a texel function for each pixel, and these draw their randomness from CellValue, which
 * hashes a cell and keeps no state, so a texel never depends on the order of painting.
 */
#include "bake/city/Textures.h"

#include "bake/city/kit/Outskirts.h"
#include "bake/frame/Baker.h"
#include "bake/image/Image.h"

#include <glm/glm.hpp>

namespace bake::city {

namespace {

/// From 0 to 1, the same for a cell and for those a whole `period` away.
float CellValue(glm::vec2 cell, float period, int salt) {
    // With mod after floor, cell -1 of 16 becomes 15, so the noise meets itself at the texture's
    // edge. Wrapped x and y have to stay below 1024 for their keys to stay distinct.
    const glm::ivec2 wrapped(glm::mod(glm::floor(cell), period));
    return Dice(static_cast<uint64_t>((salt * 1024 + wrapped.x) * 1024 + wrapped.y)).Unit();
}

/// Blocks in rows, each of its own shade, with `joint` of a block's size dark between them.
float Courses(glm::vec2 uv, glm::vec2 blocks, float stagger, glm::vec2 joint) {
    glm::vec2 point = uv * blocks;
    point.x += stagger * glm::mod(std::floor(point.y), 2.0f);
    const glm::vec2 within = glm::fract(point);
    if (within.x < joint.x || within.y < joint.y) return 0.18f;
    // A shifted brick runs over the right edge: with 8 blocks, point.x 8.26 wraps to 0.26, so both
    // of its parts get one shade. CellValue alone would wrap at blocks.y, which is 16 for bricks.
    return 0.38f + 0.34f * CellValue({glm::mod(point.x, blocks.x), point.y}, blocks.y, 1);
}

float RoofTiles(glm::vec2 uv) {
    constexpr float Tiles = 16.0f;
    const glm::vec2 within = glm::fract(uv * Tiles);
    const float roll = std::sin(within.x * 3.14159f);
    return 0.26f + 0.2f * roll + 0.24f * CellValue(uv * Tiles, Tiles, 2) -
           0.3f * glm::smoothstep(0.7f, 1.0f, within.y) + 0.06f;
}

/// One relief in each channel, around a middle grey: bricks, slabs, roof tiles and grain.
glm::vec4 PatternTexel(glm::vec2 uv) {
    const float grain =
        Mottle(uv, 4.0f) * 0.42f + Mottle(uv, 12.0f) * 0.3f + Mottle(uv, 48.0f) * 0.22f + Mottle(uv, 256.0f) * 0.3f;
    return {Courses(uv, {8.0f, 16.0f}, 0.5f, {0.05f, 0.11f}) + grain * 0.2f,
            Courses(uv, {8.0f, 8.0f}, 0.0f, {0.035f, 0.035f}) + grain * 0.35f, RoofTiles(uv) + grain * 0.25f,
            0.5f + grain};
}

std::string PaintedTexture(int size, glm::vec4 (*texel)(glm::vec2)) {
    Image image(size, size);
    for (int y = 0; y < size; ++y) {
        // Image rows run down while v runs up, so at size 512 row 0 samples v = 511.5 / 512.
        for (int x = 0; x < size; ++x)
            image.At(x, y) = texel((glm::vec2(x, size - 1 - y) + 0.5f) / static_cast<float>(size));
    }
    return image.ToPng();
}

void BakeCityTextures(Job& job) {
    constexpr int Size = 512;
    job.Write(job.Output() + "/Patterns.png", PaintedTexture(Size, &PatternTexel));
    job.Write(job.Output() + "/Skyline.png", PaintedTexture(Size, &SkylineTexel));
}

const Baker cityTexturesBaker{"cityTextures", &BakeCityTextures};

}  // namespace

float Mottle(glm::vec2 uv, float cells) {
    const glm::vec2 point = uv * cells;
    const glm::vec2 blend = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
    const auto at = [&](float x, float y) {
        // The cell count doubles as the salt, so that the layers of grain differ.
        return CellValue(point + glm::vec2(x, y), cells, static_cast<int>(cells));
    };
    return glm::mix(glm::mix(at(0, 0), at(1, 0), blend.x), glm::mix(at(0, 1), at(1, 1), blend.x), blend.y) - 0.5f;
}

glm::vec4 SkylineTexel(glm::vec2 uv) {
    const glm::vec2 point = uv * static_cast<float>(SkylineWindows);
    const glm::vec2 offCentre = glm::abs(glm::fract(point) - 0.5f);
    const bool glass = offCentre.x < 0.28f && offCentre.y < 0.26f;
    // One value per window drives both hours: above 0.6 it is lit at night, above 0.84 at dusk
    // too. At 0.7, red is 0.925, green 0 and blue at least 0.55.
    const float early = CellValue(point, SkylineWindows, 3);
    const float lit = glass && early > 0.6f ? 0.55f + 0.45f * CellValue(point, SkylineWindows, 4) : 0.0f;
    return {glass ? 0.75f + 0.25f * early : 0.0f, early > 0.84f ? lit : 0.0f, lit, 1.0f};
}

}  // namespace bake::city
