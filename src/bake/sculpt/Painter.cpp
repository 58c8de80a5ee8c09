/*
 * Paints a chart in stages that share one grid of texels. Unfold lays the triangles flat and notes
 * for each texel the nearest point of the surface, SampleLight asks for light once per block, and
 * PaintChart multiplies each covered texel's colour by the light blended from nearby blocks. The
 * grid spans one cell of the atlas and lives for one call, so only the picture outlasts a chart.
 */
#include "bake/sculpt/Painter.h"

#include <algorithm>
#include <cmath>

namespace bake {

namespace {

/// How many texels beyond its triangles a chart is painted, so that filtering never reaches bare texture.
constexpr float Bleed = 4.0f;

struct SurfaceTexel {
    glm::vec3 position, normal;
    float distance = Bleed;

    // The distance starts at Bleed and Unfold stores only smaller ones, so a texel still at Bleed
    // was reached by no triangle.
    bool IsCovered() const { return distance < Bleed; }
};

template <class T>
struct TexelGrid {
    TexelGrid(glm::ivec2 gridSize, T fill = {}) : size(gridSize), values(static_cast<size_t>(size.x * size.y), fill) {}

    // Places off the grid read the nearest edge value, which SmoothedLight needs when it looks one
    // block past the border.
    T& operator[](glm::ivec2 at) {
        at = glm::clamp(at, glm::ivec2(0), size - 1);
        return values[static_cast<size_t>(at.y) * size.x + static_cast<size_t>(at.x)];
    }

    glm::ivec2 size;
    std::vector<T> values;
};

float SignedArea(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// The corner weights of the triangle's point that is nearest to `point`.
glm::vec3 NearestWeights(const glm::vec2 (&corners)[3], glm::vec2 point) {
    // Each weight is the area facing a corner divided by the whole, so the sign cancels and either
    // winding works.
    const glm::vec3 inside =
        glm::vec3(SignedArea(point, corners[1], corners[2]), SignedArea(corners[0], point, corners[2]),
                  SignedArea(corners[0], corners[1], point)) /
        SignedArea(corners[0], corners[1], corners[2]);
    if (glm::all(glm::greaterThanEqual(inside, glm::vec3(0.0f)))) return inside;
    glm::vec3 nearest;
    float least = HUGE_VALF;
    for (int from = 0; from < 3; ++from) {
        const int to = (from + 1) % 3;
        const glm::vec2 run = corners[to] - corners[from];
        const float along = glm::clamp(glm::dot(point - corners[from], run) / glm::dot(run, run), 0.0f, 1.0f);
        const float distance = glm::distance(point, corners[from] + run * along);
        if (distance >= least) continue;
        least = distance;
        nearest = {};
        nearest[from] = 1.0f - along;
        nearest[to] = along;
    }
    return nearest;
}

void Unfold(std::span<const Vertex, 3> triangle, glm::vec2 origin, TexelGrid<SurfaceTexel>& texels) {
    const glm::vec2 corners[3] = {triangle[0].uv - origin, triangle[1].uv - origin, triangle[2].uv - origin};
    // A flat triangle would make NearestWeights divide by zero.
    if (std::abs(SignedArea(corners[0], corners[1], corners[2])) < 1e-6f) return;
    const glm::ivec2 low = glm::max(glm::min(glm::min(corners[0], corners[1]), corners[2]) - Bleed, 0.0f);
    const glm::ivec2 high =
        glm::min(glm::max(glm::max(corners[0], corners[1]), corners[2]) + Bleed, glm::vec2(texels.size - 1));
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            SurfaceTexel& texel = texels[{x, y}];
            if (texel.distance < 1e-3f) continue;
            const glm::vec2 centre = glm::vec2(x, y) + 0.5f;
            const glm::vec3 weights = NearestWeights(corners, centre);
            // Inside the triangle the weights give back the centre itself, so the distance is
            // about zero. Outside, it is the gap to the nearest edge, whose surface point the
            // texel then borrows.
            const float distance = glm::distance(centre, glm::mat3x2(corners[0], corners[1], corners[2]) * weights);
            if (distance >= texel.distance) continue;
            texel.position = glm::mat3(triangle[0].position, triangle[1].position, triangle[2].position) * weights;
            texel.normal =
                glm::normalize(glm::mat3(triangle[0].normal, triangle[1].normal, triangle[2].normal) * weights);
            texel.distance = distance;
        }
    }
}

/// Light and its weight, once for each block of texels.
TexelGrid<glm::vec2> SampleLight(TexelGrid<SurfaceTexel>& texels, const Painter::LightAt& lightAt) {
    TexelGrid<glm::vec2> samples(texels.size / Atlas::Grain);
    for (int y = 0; y < samples.size.y; ++y) {
        for (int x = 0; x < samples.size.x; ++x) {
            // An uncovered middle leaves the block at zero light and zero weight, so it doesn't
            // darken its neighbours.
            const SurfaceTexel& texel = texels[glm::ivec2(x, y) * Atlas::Grain + Atlas::Grain / 2];
            if (texel.IsCovered()) samples[{x, y}] = {lightAt(texel.position, texel.normal), 1.0f};
        }
    }
    return samples;
}

float SmoothedLight(TexelGrid<glm::vec2>& samples, glm::ivec2 texel) {
    const glm::ivec2 block = texel / Atlas::Grain;
    const glm::vec2 place = glm::vec2(texel) / static_cast<float>(Atlas::Grain) - 0.5f;
    // Equal small starts give 1, full light, where no block nearby has weight, instead of zero
    // over zero.
    glm::vec2 sum{1e-4f};
    for (int y = block.y - 1; y <= block.y + 1; ++y) {
        for (int x = block.x - 1; x <= block.x + 1; ++x) {
            // A block's weight falls to zero just as it leaves the three by three window, so no
            // seam shows. At the low edge of a block the weights along one axis are 1, 1 and 0.
            const glm::vec2 nearness = glm::max(1.5f - glm::abs(place - glm::vec2(x, y)), 0.0f);
            sum += samples[{x, y}] * nearness.x * nearness.y;
        }
    }
    return sum.x / sum.y;
}

}  // namespace

Painter::Painter(const Atlas& atlas)
    : _atlas(atlas), _picture(atlas.Size(), atlas.Size(), {0.25f, 0.25f, 0.25f, 1.0f}) {}

void Painter::PaintChart(size_t chart, std::span<const Vertex> triangles, const ColorAt& colorAt,
                         const LightAt& lightAt) {
    const Atlas::Cell& cell = _atlas.CellOf(chart);
    TexelGrid<SurfaceTexel> texels(cell.size);
    for (size_t i = 0; i < triangles.size(); i += 3) Unfold(triangles.subspan(i).first<3>(), cell.corner, texels);
    TexelGrid<glm::vec2> light = SampleLight(texels, lightAt);
    for (int y = 0; y < cell.size.y; ++y) {
        for (int x = 0; x < cell.size.x; ++x) {
            const SurfaceTexel& texel = texels[{x, y}];
            if (!texel.IsCovered()) continue;
            const glm::vec3 color = colorAt(texel.position, texel.normal) * SmoothedLight(light, {x, y});
            // Rows are flipped between atlas and picture: with a size of 256, row 0 of a cell at 0
            // lands in row 255.
            _picture.At(cell.corner.x + x, _atlas.Size() - 1 - cell.corner.y - y) = {color, 1.0f};
        }
    }
}

}  // namespace bake
