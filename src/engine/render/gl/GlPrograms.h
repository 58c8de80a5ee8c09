#pragma once

#include <map>
#include <memory>

#include "engine/assets/Shader.h"
#include "engine/render/gl/GlCache.h"
#include "engine/render/gl/GlProgram.h"

namespace engine {

/// Compiles the variants of shaders as they are needed.
class GlPrograms {
public:
    /// Null for a shader that does not compile, which is logged once.
    GlProgram* Get(const Shader& shader, unsigned features);
    void Sweep() { _shaders.Sweep(); }

private:
    struct Variants {
        std::map<unsigned, std::unique_ptr<GlProgram>> programs;
        bool broken = false;
    };

    GlCache<Variants> _shaders;
};

}  // namespace engine
