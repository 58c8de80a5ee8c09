#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ShaderName.h"
#include "engine/core/Math.h"

namespace engine {

/// Draws are ordered by queue: up to `LastOpaque` front to back, beyond it back to front.
namespace RenderQueue {
inline constexpr int Opaque = 2000;
inline constexpr int LastOpaque = 2500;
inline constexpr int Blended = 3000;
}  // namespace RenderQueue

struct DrawState {
    enum class Blend { Off, Alpha, Premultiplied, Additive, Multiply };
    enum class Cull { Back, Front, None };
    enum class DepthTest { LessEqual, Greater, Always };

    Blend blend = Blend::Off;
    Cull cull = Cull::Back;
    DepthTest depthTest = DepthTest::LessEqual;
    bool depthWrite = true;
    float depthOffset = 0;

    bool operator==(const DrawState&) const = default;
};

/// A `.shader` file with its includes expanded and its pragmas read. docs/content/models.md describes the format.
struct ShaderSource {
    struct Property {
        enum class Kind { Number, Vector, Texture };

        ShaderName name;
        Kind kind;
        Vector4 fallback;
    };

    /// Gives the text of the file that an `#include` names.
    using IncludeReader = std::function<std::string(const std::string& name)>;

    /// Throws, quoting the line that is wrong.
    static ShaderSource Parse(std::string_view text, const IncludeReader& include);

    std::string code;
    std::vector<Property> properties;
    DrawState state;
    int queue = RenderQueue::Opaque;
    /// The resource path of a shader that draws the same thing again after this one.
    std::string nextPass;
    /// The path of a cheaper shader that draws in its place while the `restingValues` are at their defaults.
    std::string atRest;
    std::vector<ShaderName> restingValues;
};

}  // namespace engine
