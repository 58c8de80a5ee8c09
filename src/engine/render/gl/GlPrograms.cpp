/*
 * Compiles a variant on first request and keeps it by its feature bits.
 */
#include "engine/render/gl/GlPrograms.h"

#include "engine/core/Log.h"

namespace engine {

GlProgram* GlPrograms::Get(const Shader& shader, unsigned features) {
    Variants& variants = _shaders.Get(shader.GetRevision(), [](Variants& stale) { stale = {}; });
    if (variants.broken) return nullptr;
    std::unique_ptr<GlProgram>& program = variants.programs[features];
    try {
        if (!program) program = std::make_unique<GlProgram>(shader.Source(), features, shader.MaximumLod());
    } catch (const std::runtime_error& error) {
        Log::Error("Shader {} does not compile: {}", shader.AssetName(), error.what());
        // One failed variant bars the whole shader, even variants already compiled, until the
        // stale callback resets the entry.
        variants.broken = true;
    }
    return program.get();
}

}  // namespace engine
