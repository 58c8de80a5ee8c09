/*
 * Turns the text of a `.shader` file into a shared asset and finds shaders by path, with flat
 * magenta for what is missing or cannot be parsed. The registered loader parses the text,
 * publishes the asset and then links it, and linking finds the next pass and the resting shader by
 * the same lookup. The revision moves on when the detail limit changes.
 */
#include "engine/assets/Shader.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr std::string_view MagentaCode = R"(
#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0); }
#else
out vec4 oColor;
void main() { oColor = vec4(1.0, 0.0, 1.0, 1.0); }
#endif
)";

struct GlobalShaderValues : System {
    ShaderValues values;
};

/// Looks beside the shader, then in the folder of shaders.
std::string ReadShaderInclude(const std::string& shaderFile, const std::string& name) {
    // `A/B/x.shader` gives the folder `A/B/`. Without a slash, adding 1 to npos wraps to 0 and the
    // folder is empty.
    for (const std::string& folder : {shaderFile.substr(0, shaderFile.rfind('/') + 1), std::string("Shaders/")}) {
        if (std::optional<std::string> text = Resources::ReadFile(folder + name)) return *text;
    }
    throw std::runtime_error(fmt::format("there is no {} to include", name));
}

Ref<Authored> LoadShader(const ResourceFile& file) {
    try {
        const auto include = [&](const std::string& name) { return ReadShaderInclude(file.file, name); };
        const Ref<Shader> shader = CreateAsset<Shader>(ShaderSource::Parse(file.bytes, include));
        shader->SetAssetName(file.name);
        // Published before it is linked, so that a shader which names this one back finds it
        // instead of loading it again without end.
        file.Publish(*shader);
        shader->Link();
        return shader;
    } catch (const std::runtime_error& error) {
        Log::Error("{} is damaged: {}", file.file, error.what());
        return Shader::StandIn(file.name);
    }
}

[[maybe_unused]] const bool loadsShaders = Resources::RegisterLoader(".shader", LoadShader);

}  // namespace

Shader::Shader() : _source{.code = std::string(MagentaCode)} {}

Ref<Shader> Shader::Find(const std::string& path) {
    if (const Ref<Shader> shader = Resources::Load<Shader>(path)) return shader;
    Log::Error("There is no shader {}", path);
    return StandIn(path);
}

Ref<Shader> Shader::StandIn(const std::string& path) {
    const Ref<Shader> shader = CreateAsset<Shader>();
    shader->SetAssetName(path);
    return shader;
}

Ref<Shader> Shader::Magenta() {
    static Ref<Shader> magenta;
    if (!magenta) magenta = StandIn("Magenta");
    return magenta;
}

ShaderValues& Shader::Globals() {
    return SystemOf<GlobalShaderValues>().values;
}

const ShaderSource::Property* Shader::FindProperty(ShaderName name) const {
    const auto found = std::ranges::find(_source.properties, name, &ShaderSource::Property::name);
    return found != _source.properties.end() ? &*found : nullptr;
}

void Shader::SetMaximumLod(int lod) {
    // Setting the same limit again leaves the revision alone, so no copy becomes stale for
    // nothing.
    if (std::exchange(_maximumLod, lod) != lod) _revision.Advance();
}

void Shader::Link() {
    if (!_source.nextPass.empty()) _nextPass = Find(_source.nextPass);
    if (!_source.atRest.empty()) _atRest = Find(_source.atRest);
}

}  // namespace engine
