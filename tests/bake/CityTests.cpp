/*
 * Bakes a tiny city in memory and checks the files, light maps and complaints that come out, and
 * checks how a prop recipe turns into a mesh. The city tests start from Hamlet's JSON, changed in
 * one field where a failure is wanted. CityJob runs the baker from its constructor, so once
 * construction ends its files are complete, or an exception has been thrown.
 */
#include <gmock/gmock.h>

#include <mutex>
#include <nlohmann/json.hpp>

#include "bake/frame/Baker.h"
#include "bake/image/Image.h"
#include "bake/props/Prop.h"

namespace bake {
namespace {

/// A house at the origin, 10 by 10 and 7.4 high, with a lamp south of it and the sun in the north.
nlohmann::json Hamlet() {
    nlohmann::json city = nlohmann::json::parse(R"({
        "output": "Hamlet", "extent": 32,
        "land": [{"outline": [[-30, -30], [30, -30], [30, 30], [-30, 30]], "color": "#808080", "pattern": "plain",
                  "quay": "#808080"}],
        "props": {
            "window": {"shapes": {"panel": [1, 1], "at": [0, 1.5, 0.05], "color": "$trim", "glow": "#ffcc88"}},
            "lamp": {"shapes": {"lamp": 6, "at": [0, 3, 0], "halo": 1}}},
        "styles": {"house": {
            "pattern": "plain", "basePattern": "plain", "windows": [["window"]], "street": "window", "yard": "window",
            "roofs": [{"kind": "flat", "pattern": "plain"}],
            "tints": {"wall": "#a0a0a0", "base": "#a0a0a0", "trim": "#ffffff", "deck": "#a0a0a0"}}},
        "buildings": [{"style": "house", "at": [0, 0, 0], "size": [10, 10], "floors": 2}],
        "placements": [{"prop": "lamp", "at": [0, 0, -20]}],
        "survey": {
            "places": {"yard": [[12, -0.12, 0]], "roof": [[0, 7.4, 0]]},
            "vantages": {"hill": {"eye": [25, 20, 0], "sees": ["yard", "roof"]}},
            "walks": {"past": [[6, 0, -20], [6, 0, 20]]}, "lanes": {}}})");
    // Writes four light variants: 0 to 2 are day with the lamp off, 3 is night with the lamp on.
    // The sun's colour is black in all of them, so by day only ambient light reaches the ground.
    for (const int darkness : {0, 0, 0, 1}) {
        city["lights"].push_back({{"sunDirection", {0, 1, 1}},
                                  {"sunColor", {0, 0, 0}},
                                  {"ambientSky", {0.6, 0.6, 0.6}},
                                  {"ambientGround", {0.3, 0.3, 0.3}},
                                  {"darkness", darkness},
                                  {"lampStrength", darkness}});
    }
    return city;
}

class CityJob : public Job {
public:
    explicit CityJob(const nlohmann::json& city) : _recipe(Recipe::Parse(city.dump(), "Hamlet.recipe")) {
        Baker::Find("city")->Bake(*this);
    }

    const Recipe& GetRecipe() const override { return _recipe; }
    std::string Read(const std::string&) override { return {}; }
    std::string ReadBaked(const std::string&) override { return {}; }
    void Write(const std::string& path, std::string_view bytes) override {
        // The lock lets the baker write from several threads at once.
        const std::scoped_lock lock(_mutex);
        files[path] = bytes;
    }

    std::map<std::string, std::string> files;

private:
    Recipe _recipe;
    std::mutex _mutex;
};

TEST(City, BakesTheSameBytesTwice) {
    // Compared inside EXPECT_TRUE so that a failure does not print the baked bytes.
    EXPECT_TRUE(CityJob(Hamlet()).files == CityJob(Hamlet()).files);
}

TEST(City, GroundIsDarkerBesideAWallAndLampsLightItOnlyAtNight) {
    const CityJob job(Hamlet());
    // The map spans 64 units, twice the extent, with z running up the image: (0, 20) falls at 0.5
    // across and 0.1875 down. Texels hold half the light, hence the doubling.
    const auto light = [&](int variant, float x, float z) {
        const Image map = Image::FromPng(job.files.at("Hamlet/Light" + std::to_string(variant) + ".flat.png"));
        const glm::ivec2 texel((glm::vec2(x, -z) / 64.0f + 0.5f) * static_cast<float>(map.Width()));
        return 2.0f * map.At(texel.x, texel.y).r;
    };
    const float open = light(0, 0, 20);
    EXPECT_NEAR(open, 0.6f, 0.04f);
    // The wall stands at x = 5, so this spot is 0.2 away from it.
    EXPECT_LT(light(0, 5.2f, 0), open * 0.85f);
    // The lamp stands at this spot: it adds nothing in variant 0 and more than 0.3 in variant 3.
    EXPECT_NEAR(light(0, 0, -20), open, 0.02f);
    EXPECT_GT(light(3, 0, -20), open + 0.3f);
}

TEST(City, ABrokenPromiseOrABadFieldFailsTheBake) {
    struct Case {
        const char* field;
        const char* value;
        const char* complaint;
    };
    // The sight line from the hill to x = -6 meets the wall at x = 5 about 7.0 high, under the 7.4
    // roof. The lane follows the same line that passes as a walk in Hamlet, so lanes need more
    // room than walks.
    const Case cases[] = {
        {"/survey/places/yard/0", "[-6, -0.12, 0]", "hill does not see [-6, -0.12, 0] in yard"},
        {"/survey/places/roof/0", "[0, 9, 0]", "nobody can stand at [0, 9, 0] in roof"},
        {"/survey/walks/past", "[[5.2, 0, -20], [5.2, 0, 20]]", "walks.past is blocked"},
        {"/survey/lanes/past", "[[6, 0, -20], [6, 0, 20]]", "lanes.past is blocked"},
        {"/placements/0/prop", "\"lantern\"", "placements[0].prop: there is no prop \"lantern\""},
        {"/buildings/0/style", "\"castle\"", "buildings[0].style: there is no such style"},
        {"/props/window/shapes/pattern", "\"tartan\"", "props.window.shapes.pattern: expected one of"},
    };
    for (const Case& broken : cases) {
        nlohmann::json city = Hamlet();
        // The pointer replaces an existing field or adds a missing one, such as lanes.past.
        city[nlohmann::json::json_pointer(broken.field)] = nlohmann::json::parse(broken.value);
        EXPECT_THAT([&] { CityJob{city}; }, testing::ThrowsMessage<BakeError>(testing::HasSubstr(broken.complaint)));
    }
}

TEST(Prop, GroupsPlaceRepeatMirrorAndPaintTheirShapes) {
    const Prop prop =
        Prop::Read(Recipe::Parse(R"({"shapes": {"at": [0, 5, 0], "color": "$paint", "tone": 0.5, "shapes": [
        {"panel": [1, 1], "at": [1, 0, 0], "count": 2, "step": [2, 0, 0], "mirror": "x"}]}})",
                                 "Sign.recipe"));

    ASSERT_EQ(prop.shapes.size(), 1u);
    const Mesh mesh = prop.shapes[0].Painted({{"paint", {1, 0, 0, 1}}});
    // Two panels, 2 apart from x = 1, are mirrored, which gives centres at -3, -1, 1 and 3, each
    // with edges 0.5 to either side.
    std::set<float> edges;
    for (const Vertex& vertex : mesh.vertices) {
        edges.insert(vertex.position.x);
        EXPECT_EQ(std::abs(vertex.position.y - 5.0f), 0.5f);
        // Mirrored panels must still face +z.
        EXPECT_EQ(vertex.normal, glm::vec3(0, 0, 1));
        // Tone 0.5 halves the red and leaves alpha at 1.
        EXPECT_EQ(vertex.color, glm::vec4(0.5f, 0, 0, 1));
    }
    EXPECT_THAT(edges, testing::ElementsAre(-3.5f, -2.5f, -1.5f, -0.5f, 0.5f, 1.5f, 2.5f, 3.5f));
}

}  // namespace
}  // namespace bake
