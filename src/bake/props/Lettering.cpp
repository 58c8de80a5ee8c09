/*
 * Builds flat text from pen strokes held in a table of digit pairs. `Lettering` moves a pen along
 * the line, `AddGlyph` decodes a character into segments and reports its width, and `AddStroke`
 * turns each segment into one quad. Everything is laid out in grid units and centred and scaled
 * only at the end.
 */
#include "bake/props/Lettering.h"

#include <glm/geometric.hpp>

#include <array>
#include <map>
#include <stdexcept>

namespace bake {

namespace {

constexpr float GlyphHeight = 6.0f;
// Measured between the centre lines of strokes: two upright strokes, each reaching 0.52 to the
// side, leave 0.86 open.
constexpr float GlyphGap = 1.9f;
constexpr float HalfStroke = 0.52f;

/// Each pair of digits is a point on a grid 4 wide and 6 high; a space lifts the pen.
const std::map<char, std::string_view> GlyphStrokes{
    {'A', "000516364540 0242"},
    {'B', "00063645443342413000 0333"},
    {'C', "4536160501103041"},
    {'D', "00063645413000"},
    {'E', "46060040 0333"},
    {'F', "460600 0333"},
    {'G', "45361605011030414323"},
    {'H', "0006 4046 0343"},
    {'I', "0006"},
    {'J', "4641301001"},
    {'K', "0006 461340 0313"},
    {'L', "060040"},
    {'M', "0006336660"},
    {'N', "00064046"},
    {'O', "011030414536160501"},
    {'P', "00063645443303"},
    {'Q', "011030414536160501 2240"},
    {'R', "00063645443303 2340"},
    {'S', "453616050413334241301001"},
    {'T', "0646 2620"},
    {'U', "060110304146"},
    {'V', "062046"},
    {'W', "0610345066"},
    {'X', "0046 0640"},
    {'Y', "062346 2320"},
    {'Z', "06460040"},
    {'0', "011030414536160501"},
    {'1', "052620"},
    {'2', "05163645440040"},
    {'3', "05163645443323 334241301001"},
    {'4', "30360242"},
    {'5', "460604344341301001"},
    {'6', "36160501103041423303"},
    {'7', "064610"},
    {'8', "13040516364544331302011030414233"},
    {'9', "10304145361605041343"},
    {'-', "0333"},
    {'+', "0343 2125"},
    {' ', ""},
};

void AddStroke(Mesh& mesh, glm::vec2 from, glm::vec2 to) {
    // Equal points have no direction, and normalising a zero vector would give invalid
    // coordinates.
    if (from == to) return;
    const glm::vec2 along = glm::normalize(to - from);
    // Square ends close a right angle; on a slanted stroke they would stick out.
    const glm::vec2 reach = along * HalfStroke * (along.x * along.y == 0.0f ? 0.8f : 0.2f);
    const glm::vec2 across = glm::vec2(-along.y, along.x) * HalfStroke;
    // x is negated so that the line, laid out towards +x, runs towards -x in the mesh.
    const auto at = [](glm::vec2 point) { return glm::vec3(-point.x, point.y, 0.0f); };
    mesh.AddFace(std::array{at(from - reach + across), at(to + reach + across), at(to + reach - across),
                            at(from - reach - across)});
}

/// Gives the glyph's width.
float AddGlyph(Mesh& mesh, std::string_view strokes, float left) {
    const auto point = [&](size_t i) { return glm::vec2(strokes[i] - '0', strokes[i + 1] - '0'); };
    // A space has no points to measure, so it gets a fixed width. Others take their largest x: 'I'
    // is 0 wide and 'M' is 6.
    float width = strokes.empty() ? 1.5f : 0.0f;
    for (size_t i = 0; i + 3 < strokes.size(); i += 2) {
        // Skips the last point before a space together with the space. In "0646 2620" the first
        // stroke starts at 0; at 2 the pen lifts, and reading resumes at 5 with "26".
        if (strokes[i + 2] == ' ') {
            ++i;
            continue;
        }
        AddStroke(mesh, point(i) + glm::vec2(left, 0.0f), point(i + 2) + glm::vec2(left, 0.0f));
        width = std::max({width, point(i).x, point(i + 2).x});
    }
    return width;
}

}  // namespace

Mesh Lettering(std::string_view text, float height) {
    Mesh mesh;
    float pen = 0.0f;
    for (const char letter : text) {
        const auto glyph = GlyphStrokes.find(letter);
        if (glyph == GlyphStrokes.end()) throw std::invalid_argument("signs have only capitals, digits, + and -");
        pen += AddGlyph(mesh, glyph->second, pen) + GlyphGap;
    }
    // The last gap is not part of the text, so it is taken off before halving. Height is measured
    // between centre lines: a height of 3 scales by 0.5, and the strokes' thickness reaches
    // slightly beyond it.
    return mesh.Move({(pen - GlyphGap) / 2.0f, -GlyphHeight / 2.0f, 0.0f}).Scale(glm::vec3(height / GlyphHeight));
}

}  // namespace bake
