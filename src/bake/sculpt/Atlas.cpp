/*
 * Packs rectangular charts into a square texture with a skyline. The constructor starts at the
 * scale where the charts' area would fill the texture exactly, then shrinks it until `TryPack`
 * succeeds. The accessors report the scale and cells of that last try.
 */
#include "bake/sculpt/Atlas.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "bake/frame/Recipe.h"

namespace bake {

namespace {

constexpr int ChartMargin = 2;
constexpr float ShrinkEachTry = 0.97f;

}  // namespace

Atlas::Atlas(std::span<const glm::vec2> chartSizes, int size) : _size(size) {
    // The tiny starting area keeps the division finite when there are no charts.
    float area = 1e-6f;
    for (const glm::vec2& chart : chartSizes) area += chart.x * chart.y;
    for (_texelsPerMetre = static_cast<float>(size) / std::sqrt(area); !TryPack(chartSizes);
         _texelsPerMetre *= ShrinkEachTry) {
        if (_texelsPerMetre < 1.0f) throw BakeError("textureSize: too small for so many shapes");
    }
}

glm::vec2 Atlas::TexelOf(size_t chart, glm::vec2 within) const {
    const Cell& cell = CellOf(chart);
    // `TryPack` lays tall charts on their side, so their two coordinates trade places here.
    if (cell.turned) std::swap(within.x, within.y);
    return glm::vec2(cell.corner + ChartMargin) + within * glm::vec2(cell.size - 2 * ChartMargin);
}

bool Atlas::TryPack(std::span<const glm::vec2> chartSizes) {
    _cells.clear();
    for (const glm::vec2& chart : chartSizes) {
        const glm::vec2 lying{std::max(chart.x, chart.y), std::min(chart.x, chart.y)};
        // The 1 makes up for truncation, and the margin is added on both sides. At 10 texels per
        // metre, a chart of 1 by 0.5 needs 15 by 10 texels, which the next line rounds up to 16 by
        // 12.
        const glm::ivec2 texels = glm::ivec2(lying * _texelsPerMetre) + 1 + 2 * ChartMargin;
        _cells.push_back({{}, glm::min((texels + Grain - 1) / Grain * Grain, _size), chart.y > chart.x});
    }
    std::vector<size_t> tallestFirst(_cells.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    std::ranges::stable_sort(tallestFirst, std::greater(), [&](size_t chart) { return _cells[chart].size.y; });

    // Each cell drops to the lowest place on the skyline of those before it.
    std::vector<int> skyline(_size / Grain, 0);
    for (size_t chart : tallestFirst) {
        Cell& cell = _cells[chart];
        const int span = cell.size.x / Grain;
        // The texture's full height stands for "no place found", which fails the check after the
        // search. The strict comparison below keeps the leftmost of equally low places.
        cell.corner.y = _size;
        for (int x = 0; x + span <= static_cast<int>(skyline.size()); ++x) {
            const int floor = *std::max_element(skyline.begin() + x, skyline.begin() + x + span);
            if (floor < cell.corner.y) cell.corner = {x * Grain, floor};
        }
        if (cell.corner.y + cell.size.y > _size) return false;
        std::fill_n(skyline.begin() + cell.corner.x / Grain, span, cell.corner.y + cell.size.y);
    }
    return true;
}

}  // namespace bake
