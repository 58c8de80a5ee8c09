/*
 * Builds one shader variant from a single text that holds both stages. The feature bits become
 * #define lines ahead of the source, the result is compiled once as vertex and once as fragment
 * shader, and the two are linked. Only the link result decides success; a failure is turned into
 * one line of log and thrown. After linking, uniform locations are looked up once and the samplers
 * are tied to fixed texture units.
 */
#include "engine/render/gl/GlProgram.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {
namespace {

// The order of names is that of the bits in Feature, so the two must change together. Texture
// properties follow from bit 5 in source order: features 34 (2 + 32) defines FOG and the HAS name
// of the first texture.
std::string Definitions(const ShaderSource& source, unsigned features, int maximumLod) {
    std::vector<std::string> names{"SKINNED", "FOG", "LIGHT_MAP", "VERTEX_LIGHT", "SUN_SHADOW"};
    for (const ShaderSource::Property& property : source.properties) {
        if (property.kind == ShaderSource::Property::Kind::Texture) names.push_back("HAS" + property.name.Text());
    }
    std::string text = fmt::format("#define MAX_LOD {}\n", maximumLod);
    for (size_t bit = 0; bit < names.size(); ++bit) {
        if (features >> bit & 1) text += fmt::format("#define {}\n", names[bit]);
    }
    return text;
}

void AttachStage(GLuint program, GLenum stage, const std::string& body) {
    // High precision throughout: half floats are emulated, slowly, by the software rasteriser.
    const std::string text = fmt::format(
        "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n#define {}\n{}",
        stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", body);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives on while attached, so its log can still be read
    // after a failed link.
    glDeleteShader(shader);
}

/// The first line that the compiler or the linker had to say.
std::string Complaint(GLuint program) {
    std::array<char, 512> text{};
    std::array<GLuint, 2> stages{};
    glGetAttachedShaders(program, stages.size(), nullptr, stages.data());
    for (const GLuint stage : stages) {
        GLint compiled = GL_FALSE;
        glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
        // Should both stages fail, the later one's log overwrites the earlier.
        if (!compiled) glGetShaderInfoLog(stage, text.size(), nullptr, text.data());
    }
    if (text[0] == '\0') glGetProgramInfoLog(program, text.size(), nullptr, text.data());
    const std::string lines = text.data();
    return lines.substr(0, lines.find('\n'));
}

}  // namespace

GlProgram::GlProgram(const ShaderSource& source, unsigned features, int maximumLod) : _name(glCreateProgram()) {
    const std::string body = Definitions(source, features, maximumLod) + source.code;
    AttachStage(_name, GL_VERTEX_SHADER, body);
    AttachStage(_name, GL_FRAGMENT_SHADER, body);
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (!linked) {
        // Read before the program goes, since its shaders and logs go with it. The destructor does
        // not run when a constructor throws, hence the deletion here and the count in Live only at
        // the end.
        const std::string complaint = Complaint(_name);
        glDeleteProgram(_name);
        throw std::runtime_error(complaint);
    }
    Locate(source);
    ++Live;
}

void GlProgram::Locate(const ShaderSource& source) {
    const auto find = [this](const std::string& name) { return glGetUniformLocation(_name, name.c_str()); };
    _uniforms = {.model = find("uModel"),
                 .viewProjection = find("uViewProjection"),
                 .cameraPosition = find("uCameraPosition"),
                 .time = find("uTime"),
                 .bones = find("uBones"),
                 .texel = find("uTexel"),
                 .sunDirection = find("uSunDirection"),
                 .sunColor = find("uSunColor"),
                 .ambientSky = find("uAmbientSky"),
                 .ambientGround = find("uAmbientGround"),
                 .keyDirection = find("uKeyDirection"),
                 .keyColor = find("uKeyColor"),
                 .fogColor = find("uFogColor"),
                 .fog = find("uFog"),
                 .sunShadowMatrix = find("uSunShadowMatrix"),
                 .sunShadowTexel = find("uSunShadowTexel"),
                 .lightMapScaleOffset = find("uLightMapScaleOffset")};

    // glUniform1i writes to the program in use, so this precedes the sampler assignments.
    Use();
    glUniform1i(find("uLightMap"), LightMapUnit);
    glUniform1i(find("uSunShadow"), SunShadowUnit);
    GLint unit = FirstMaterialUnit;
    for (const ShaderSource::Property& property : source.properties) {
        const bool isTexture = property.kind == ShaderSource::Property::Kind::Texture;
        // The unit advances even for a texture that this variant does not read, so a texture has
        // the same unit in all variants: the first 2, the second 3.
        if (isTexture) glUniform1i(find(property.name.Text()), unit++);
        _propertyLocations.push_back(find(property.name.Text() + (isTexture ? "_ST" : "")));
    }
}

}  // namespace engine
