#pragma once

namespace engine {

class Material;

/// Where an image effect works: the picture that a camera has just drawn, and scratch pictures that last for the call.
class EffectCanvas {
public:
    enum class Picture : int {};
    /// The camera's viewport. It can only be drawn to; `Grab` reads it.
    static constexpr Picture Output{-1};

    /// A copy of the output, `shrink` times smaller.
    virtual Picture Grab(int shrink = 1) = 0;
    /// A picture with anything in it, `shrink` times smaller than the output.
    virtual Picture Scratch(int shrink = 1) = 0;
    /// Covers `to` with the material, whose main texture is `from`.
    virtual void Draw(Picture from, Picture to, const Material& material) = 0;

protected:
    ~EffectCanvas() = default;
};

}  // namespace engine
