#pragma once

#include "engine/assets/ShaderSource.h"
#include "engine/assets/ShaderValues.h"

namespace engine {

/// A `.shader` file.
class Shader : public Asset {
public:
    static constexpr int FullDetail = 1000;

    /// Draws in flat magenta.
    Shader();
    explicit Shader(ShaderSource source) : _source(std::move(source)) {}

    /// A missing one is logged and gives a stand-in.
    static Ref<Shader> Find(const std::string& path);
    static Ref<Shader> StandIn(const std::string& path);
    static Ref<Shader> Magenta();
    /// What every material falls back on before the shader's defaults: `Shader::Globals().SetFloat("_TimeInput", t)`.
    static ShaderValues& Globals();

    const ShaderSource& Source() const { return _source; }
    const ShaderSource::Property* FindProperty(ShaderName name) const;
    const Shader* NextPass() const { return _nextPass; }
    const Shader* AtRest() const { return _atRest; }

    /// Reaches the code as `MAX_LOD`, so that a shader can leave out what is dear.
    int MaximumLod() const { return _maximumLod; }
    void SetMaximumLod(int lod);

    const Revision& GetRevision() const { return _revision; }

    /// Looks up the shaders that it names; apart from loading, since they may name it too.
    void Link();

private:
    ShaderSource _source;
    Ref<Shader> _nextPass;
    Ref<Shader> _atRest;
    int _maximumLod = FullDetail;
    Revision _revision;
};

}  // namespace engine
