#pragma once

#include "bake/frame/Dice.h"
#include "bake/frame/Recipe.h"
#include "bake/mesh/Mesh.h"

#include <map>
#include <optional>

namespace bake {

/// Colours by name ("wall", "paint"), which let one shape appear in many liveries.
using Tints = std::map<std::string, glm::vec4>;

/// The colours that each tint may take.
class Palette {
public:
    Palette() = default;
    /// From a record of colours or lists of colours.
    explicit Palette(const Recipe& record);

    /// Adds a colour for each tint that `given` lacks.
    Tints Roll(Dice& dice, Tints given = {}) const;

private:
    std::map<std::string, std::vector<glm::vec4>> _choices;
};

/// The fine relief that the city's shader lays over a colour; Shaders/City.shader has them in the same order.
enum class Pattern { Plain, Plaster, Brick, Stone, Tiles, Slabs, Cobbles, Asphalt, Grass, Planks, Ribs };

Pattern ReadPattern(const Recipe& name);

/// How a surface looks.
struct Finish {
    glm::vec4 color{1.0f};
    /// When set, this tint multiplies the colour.
    std::string tint;
    Pattern pattern = Pattern::Plain;
    float gloss = 0.0f;
    /// Seen through on a model that moves; scenery draws it opaque.
    bool glass = false;
    /// The colour that it shines in after dark, and the share of its copies that do.
    std::optional<glm::vec3> glow;
    float glowShare = 1.0f;

    /// With matteness in alpha, as the shaders take it.
    glm::vec4 Albedo(const Tints& tints) const;
};

/// Which levels of detail draw a shape.
enum class Shown { Always, Near, Far, Never };

struct PropShape {
    /// Its vertex colours shade the finish.
    Mesh mesh;
    Finish finish;
    Shown shown = Shown::Always;
    /// Stops bullets and walkers.
    bool solid = false;

    bool ShowsNear() const { return shown == Shown::Always || shown == Shown::Near; }
    bool ShowsFar() const { return shown == Shown::Always || shown == Shown::Far; }
    Mesh Painted(const Tints& tints) const;
};

struct Lamp {
    glm::vec3 position{0.0f};
    glm::vec3 color{1.0f};
    float reach = 0.0f;
    /// The radius of the haze around it.
    float halo = 0.0f;
};

/// A thing modelled from simple shapes; docs/content/props.md has the format.
struct Prop {
    static Prop Read(const Recipe& recipe);

    std::vector<PropShape> shapes;
    std::vector<Lamp> lamps;
    Palette palette;
    /// Small dressing, which goes to a city's detail scene.
    bool clutter = false;
};

}  // namespace bake
