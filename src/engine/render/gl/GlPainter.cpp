#include "engine/render/gl/GlPainter.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <limits>

#include "engine/assets/Material.h"
#include "engine/core/Parallel.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

using PropertyKind = ShaderSource::Property::Kind;

/// About two milliseconds of this thread's work, a sixth of a city's view. The rasteriser's threads wait for one
/// another at the end of every part, so that more parts cost more than they save.
constexpr int TrianglesToHandOver = 8000;
/// The parts handed over that may wait to be drawn at once. A software rasteriser takes a working set of its own for
/// each part handed to it while others are still drawn, up to 64, and lets go of a set's memory, and of its hold on
/// the pictures and buffers drawn, only when it next takes that set, the lowest free one first. A pass handed over far
/// faster than it is drawn, as the sun's shadow is at a load, would otherwise leave dozens of sets holding its memory
/// for as long as later frames need fewer, and a later such pass would fill them anew.
constexpr int PartsAhead = 2;
/// The share of the screen that the draws which the later opaque queues go ahead of may cover at most, by their
/// bounds: the more they cover of what those would shade, the more is shaded twice.
constexpr float MostCoveredAhead = 0.1f;
/// What geometry packed ahead of its upload may take at once, beside the geometry itself, at most.
constexpr size_t PackedAheadBytes = size_t{4} << 20;
/// Smaller geometry is packed faster than a thread starts. Its blocks would also stay in the heap of the thread that
/// took them, where larger ones have mappings of their own and go back to the system when freed.
constexpr size_t BytesWorthPackingAhead = size_t{256} << 10;
/// About what the device is given of a vertex and of an index, at most.
constexpr size_t PackedVertexBytes = 40, PackedIndexBytes = 4;

void SetUniform(GLint at, Vector3 value) {
    glUniform3fv(at, 1, glm::value_ptr(value));
}

void SetUniform(GLint at, Color value) {
    glUniform3f(at, value.r, value.g, value.b);
}

void SetUniform(GLint at, Vector4 value) {
    glUniform4fv(at, 1, glm::value_ptr(value));
}

void SetUniform(GLint at, const Matrix4& value) {
    glUniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(value));
}

void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

Vector4 FogTerms(const Fog& fog) {
    const float slope = 1 / std::max(fog.end - fog.start, 1e-3f);
    switch (fog.mode) {
        case FogMode::Linear: return {slope, -fog.start * slope, 0, 0};
        case FogMode::Exponential: return {0, 0, fog.density, 0};
        default: return {0, 0, 0, fog.density};
    }
}

void ApplyBlend(DrawState::Blend blend) {
    SetEnabled(GL_BLEND, blend != DrawState::Blend::Off);
    switch (blend) {
        case DrawState::Blend::Off: break;
        case DrawState::Blend::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        case DrawState::Blend::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
        case DrawState::Blend::Multiply: glBlendFuncSeparate(GL_ZERO, GL_SRC_COLOR, GL_ZERO, GL_ONE); break;
        case DrawState::Blend::Alpha:
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

const ShaderValue* ValueOf(const DrawItem& item, ShaderName name) {
    const ShaderValue* value = item.overrides ? item.overrides->Find(name) : nullptr;
    if (!value && item.material) value = item.material->Values().Find(name);
    return value ? value : Shader::Globals().Find(name);
}

const Shader& CheapestForm(const Shader& shader, const DrawItem& item) {
    const auto rests = [&](ShaderName name) {
        const ShaderValue* value = ValueOf(item, name);
        const ShaderSource::Property* property = shader.FindProperty(name);
        return !value || !property || value->numbers == property->fallback;
    };
    return shader.AtRest() && std::ranges::all_of(shader.Source().restingValues, rests) ? *shader.AtRest() : shader;
}

int QueueOf(const DrawItem& item) {
    return item.material ? item.material->Queue() : RenderQueue::Opaque;
}

int TrianglesOf(const DrawItem& item) {
    return static_cast<int>(item.section.indexCount / 3);
}

}  // namespace

float ShareOfScreen(const DrawItem& item, const Matrix4& viewProjection) {
    // A skinned draw's bones place it, not its model; it is never larger than a person.
    if (!item.geometry || !item.bones.empty()) return 0;
    const Bounds world = item.geometry->GetBounds().Transformed(item.model);
    Vector2 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vector4 clip = viewProjection * Vector4(world.center + world.extents * side, 1);
        if (clip.w <= 0) return 1;
        low = glm::min(low, Vector2(clip) / clip.w);
        high = glm::max(high, Vector2(clip) / clip.w);
    }
    const Vector2 size = glm::max(glm::min(high, Vector2(1)) - glm::max(low, Vector2(-1)), Vector2(0));
    return size.x * size.y / 4;
}

std::vector<const DrawItem*> InHandOverOrder(std::vector<const DrawItem*> sorted, const Matrix4& viewProjection,
                                             int trianglesAfter, float mostCovered) {
    const auto opaqueIn = [](int queue) {
        return [queue](const DrawItem* item) { return DrawList::IsOpaque(*item) && QueueOf(*item) == queue; };
    };
    if (sorted.empty() || !DrawList::IsOpaque(*sorted.front())) return sorted;
    const auto firstEnd = std::ranges::find_if_not(sorted, opaqueIn(QueueOf(*sorted.front())));
    const auto laterEnd = std::find_if(firstEnd, sorted.end(), [](const DrawItem* item) {
        return !DrawList::IsOpaque(*item) || QueueOf(*item) >= RenderQueue::LastOpaque;
    });
    if (firstEnd == laterEnd) return sorted;
    auto ahead = firstEnd;
    int after = 0;
    float covered = 0;
    while (ahead != sorted.begin() && after < trianglesAfter) {
        covered += ShareOfScreen(**std::prev(ahead), viewProjection);
        if (covered > mostCovered) break;
        after += TrianglesOf(**--ahead);
    }
    int before = 0;
    for (auto item = sorted.begin(); item != ahead; ++item) before += TrianglesOf(**item);
    if (after >= trianglesAfter / 2 && before >= trianglesAfter) std::rotate(ahead, firstEnd, laterEnd);
    return sorted;
}

GlPainter::GlPainter(bool hardware)
    : _textures(hardware), _unsent(hardware ? std::nullopt : std::optional(0)), _partsAhead(PartsAhead) {
    GlGeometry::SetAttributeDefaults();
}

std::vector<const DrawItem*> GlPainter::PaintingOrder(std::vector<const DrawItem*> sorted) const {
    // A graphics card takes the draws as they come, and the queues' order spares it the most shading.
    if (!_unsent) return sorted;
    return InHandOverOrder(std::move(sorted), _pass.viewProjection, 2 * TrianglesToHandOver, MostCoveredAhead);
}

void GlPainter::Begin(GlPass pass) {
    _pass = std::move(pass);
    ++_passSerial;
    _state.reset();
    glEnable(GL_DEPTH_TEST);
    glFrontFace(GL_CW);
    glActiveTexture(GL_TEXTURE0 + GlProgram::SunShadowUnit);
    glBindTexture(GL_TEXTURE_2D, _pass.sunShadow ? _pass.sunShadow->texture : 0);
    glActiveTexture(GL_TEXTURE0 + GlProgram::FirstMaterialUnit);
}

void GlPainter::Clear(std::optional<Color> color) {
    _state.reset();
    glDepthMask(GL_TRUE);
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void GlPainter::Sweep() {
    // The first frame drawn after a single scene load shows what the new scene and the objects that outlive loads
    // draw: what it did not draw leaves the device, such as the scene before's pictures and meshes, and is copied
    // again should it be drawn again. A picture kept on the device, such as the interface's atlas, stays.
    const bool loaded = std::exchange(_sceneLoads, Scenes::SingleLoadCount()) != _sceneLoads;
    _programs.Sweep();
    _textures.Sweep(loaded);
    _geometry.Sweep();
    if (!loaded) return;
    _geometry.LeaveUnused();
    PrepareTextures();
}

void GlPainter::PrepareTextures() {
    // A picture first drawn in the middle of play (a hit's particles, a model not shown yet) would cost that frame
    // its decoding and upload; the loaded scene's are taken all at once. What outlives loads is drawn or let go as
    // before, and what the scene never draws leaves with its period like the rest.
    std::vector<const Texture*> pictures;
    for (const Ref<SceneObject>& root : SceneObject::Roots()) {
        if (!root->IsPersistent())
            Renderer::ForEachPicture(*root, [&](const Texture& picture) { pictures.push_back(&picture); });
    }
    _textures.DecodeAhead(pictures);
    for (const Texture* picture : pictures) Prepare(*picture);
}

void GlPainter::Prepare(const Texture& picture) {
    _textures.Prepare(picture);
}

void GlPainter::DecodePicturesOf(std::span<const DrawItem* const> items) {
    std::vector<const Texture*> pictures;
    const auto addPass = [&](const DrawItem& item, const Shader& shader) {
        for (const ShaderSource::Property& property : shader.Source().properties) {
            if (property.kind == PropertyKind::Texture) pictures.push_back(TextureOf(item, property.name));
        }
    };
    const DrawItem* previous = nullptr;
    for (const DrawItem* item : items) {
        if (!item->geometry || item->section.indexCount == 0) continue;
        // Neighbours in a sorted list mostly share a material, whose pictures are then listed once.
        if (previous && item->material == previous->material && item->mainTexture == previous->mainTexture &&
            item->overrides == previous->overrides && item->lightMapIndex == previous->lightMapIndex)
            continue;
        previous = item;
        const Shader& shader = *(item->material ? item->material->GetShader() : Shader::Magenta());
        addPass(*item, CheapestForm(shader, *item));
        if (const Shader* next = shader.NextPass()) addPass(*item, CheapestForm(*next, *item));
        pictures.push_back(LightMapOf(*item));
    }
    _textures.DecodeAhead(std::move(pictures));
}

void GlPainter::Paint(const DrawItem& item) {
    if (!item.geometry || item.section.indexCount == 0) return;
    const Shader& shader = *(item.material ? item.material->GetShader() : Shader::Magenta());
    PaintPass(item, CheapestForm(shader, item));
    if (const Shader* next = shader.NextPass()) PaintPass(item, CheapestForm(*next, item));
}

void GlPainter::PaintEveryForm(const DrawItem& item) {
    if (!item.geometry || item.section.indexCount == 0) return;
    const Shader& shader = *(item.material ? item.material->GetShader() : Shader::Magenta());
    for (const Shader* pass : {&shader, shader.NextPass()}) {
        if (!pass) continue;
        PaintPass(item, *pass);
        if (pass->AtRest()) PaintPass(item, *pass->AtRest());
    }
}

void GlPainter::PaintAll(std::span<const DrawItem* const> items, void (GlPainter::*paint)(const DrawItem&)) {
    for (size_t at = 0, packedUntil = 0; at < items.size(); ++at) {
        if (at == packedUntil) packedUntil = at + PackAhead(items.subspan(at));
        (this->*paint)(*items[at]);
    }
    _packedAhead.clear();
}

size_t GlPainter::PackAhead(std::span<const DrawItem* const> items) {
    std::vector<std::pair<const Geometry*, bool>> toPack;
    size_t bytes = 0, covered = 0;
    for (; covered < items.size() && bytes < PackedAheadBytes; ++covered) {
        const DrawItem& item = *items[covered];
        const Geometry* geometry = item.geometry;
        // Geometry that has let its data go reads it again when uploaded, which is left to the upload.
        if (!geometry || item.section.indexCount == 0 || geometry->IsReleased() ||
            _geometry.Holds(geometry->GetRevision()) || _packedAhead.contains(geometry) ||
            std::ranges::count(toPack, geometry, &std::pair<const Geometry*, bool>::first) > 0)
            continue;
        const size_t packedBytes =
            geometry->positions.size() * PackedVertexBytes + geometry->indices.size() * PackedIndexBytes;
        if (packedBytes < BytesWorthPackingAhead) continue;
        const Shader& shader = *(item.material ? item.material->GetShader() : Shader::Magenta());
        toPack.emplace_back(geometry, shader.Source().state.blend == DrawState::Blend::Off);
        bytes += packedBytes;
    }
    std::vector<GlGeometry::Packed> packed(toPack.size());
    ParallelFor(toPack.size(), [&](size_t at) { packed[at] = GlGeometry::Pack(*toPack[at].first, toPack[at].second); });
    for (size_t at = 0; at < toPack.size(); ++at) {
        const auto [geometry, sortByFacing] = toPack[at];
        _packedAhead[geometry] = {geometry->GetRevision().Count(), sortByFacing, std::move(packed[at])};
    }
    return std::max<size_t>(covered, 1);
}

void GlPainter::PaintPass(const DrawItem& item, const Shader& shader) {
    const ShaderSource& source = shader.Source();
    GlProgram* program = _programs.Get(shader, FeaturesOf(item, source));
    if (!program) {
        if (&shader != Shader::Magenta()) PaintPass(item, *Shader::Magenta());
        return;
    }
    program->Use();
    if (std::exchange(program->passSerial, _passSerial) != _passSerial) SetPassUniforms(program->Engine());
    SetItemUniforms(program->Engine(), item);
    SetProperties(*program, source, item);
    Apply(source.state);

    // Passes without lighting, such as the sun's shadow, take the scene's light too, so that none asks for another.
    const Lighting& lighting = _pass.lighting ? *_pass.lighting : RenderSettings::Current();
    const int lightVariant = Clamp(lighting.lightVariant, 0, Geometry::LightVariants - 1);
    // Geometry that lets its data go once uploaded keeps its copy here, since the data is not at hand to upload again.
    const Geometry& geometry = *item.geometry;
    GlGeometry& copy = _geometry.Get(
        geometry.GetRevision(),
        [&](GlGeometry& fresh) {
            Geometry reread;
            const Geometry& data = geometry.Readable(reread);
            const bool sortByFacing = source.state.blend == DrawState::Blend::Off;
            const auto ahead = _packedAhead.find(&geometry);
            if (ahead != _packedAhead.end() && ahead->second.revision == geometry.GetRevision().Count() &&
                ahead->second.sortByFacing == sortByFacing) {
                fresh.Upload(std::move(ahead->second.packed));
            } else {
                fresh.Upload(data, sortByFacing);
            }
            if (ahead != _packedAhead.end()) _packedAhead.erase(ahead);
            fresh.SelectLight(data, lightVariant);
            geometry.OnUploaded();
        },
        geometry.HasSource());
    copy.SelectLight(geometry, lightVariant);
    const std::optional<GlViewer> viewer = ViewerOf(item, copy, source.state.cull);
    const DrawStatistics drawn = copy.Draw(item.section, viewer ? &*viewer : nullptr);
    statistics.draws += drawn.draws;
    statistics.triangles += drawn.triangles;
    HandOver(drawn.triangles);
}

void GlPainter::HandOver(int triangles) {
    // A software rasteriser starts on the triangles only once they are handed over; handed over in parts, they are
    // drawn while this thread shades the corners of the next. A tiled graphics card would pay for every part.
    if (!_unsent) return;
    *_unsent += triangles;
    if (*_unsent < TrianglesToHandOver) return;
    _partsAhead.EndFrame();
    _unsent = 0;
}

std::optional<GlViewer> GlPainter::ViewerOf(const DrawItem& item, const GlGeometry& copy, DrawState::Cull cull) const {
    if (!_pass.perspective || cull == DrawState::Cull::None || !item.bones.empty() || !copy.Splits(item.section)) {
        return std::nullopt;
    }
    return GlViewer::Of(_pass.viewProjection, _pass.cameraPosition, item.model, cull == DrawState::Cull::Front);
}

unsigned GlPainter::FeaturesOf(const DrawItem& item, const ShaderSource& source) const {
    unsigned features = 0;
    if (!item.bones.empty()) features |= GlProgram::Skinned;
    if (_pass.lighting && _pass.lighting->fog.enabled) features |= GlProgram::Fog;
    if (LightMapOf(item)) features |= GlProgram::LightMap;
    if (item.geometry->HasVertexLight()) features |= GlProgram::VertexLight;
    if (_pass.sunShadow) features |= GlProgram::SunShadow;
    unsigned textureBit = GlProgram::FirstTextureBit;
    for (const ShaderSource::Property& property : source.properties) {
        if (property.kind != PropertyKind::Texture) continue;
        if (TextureOf(item, property.name)) features |= textureBit;
        textureBit <<= 1;
    }
    return features;
}

const Texture* GlPainter::LightMapOf(const DrawItem& item) const {
    const auto index = static_cast<size_t>(item.lightMapIndex);
    return _pass.lighting && index < _pass.lighting->lightMaps.size() ? _pass.lighting->lightMaps[index].Get()
                                                                      : nullptr;
}

const Texture* GlPainter::TextureOf(const DrawItem& item, ShaderName name) const {
    if (item.mainTexture && name == Material::MainTextureName()) return item.mainTexture;
    const ShaderValue* value = ValueOf(item, name);
    return value ? value->texture.Get() : nullptr;
}

void GlPainter::SetPassUniforms(const GlProgram::Uniforms& at) const {
    SetUniform(at.viewProjection, _pass.viewProjection);
    SetUniform(at.cameraPosition, _pass.cameraPosition);
    glUniform1f(at.time, Time::Now());
    glUniform2f(at.texel, _pass.texel.x, _pass.texel.y);
    if (const Lighting* lighting = _pass.lighting) {
        SetUniform(at.sunDirection, Normalized(lighting->sunDirection));
        SetUniform(at.sunColor, lighting->sunColor);
        SetUniform(at.ambientSky, lighting->ambientSky);
        SetUniform(at.ambientGround, lighting->ambientGround);
        SetUniform(at.fogColor, lighting->fogColor);
        SetUniform(at.fog, FogTerms(lighting->fog));
    }
    if (_pass.sunShadow) {
        SetUniform(at.sunShadowMatrix, _pass.sunShadow->worldToTexture);
        glUniform1f(at.sunShadowTexel, _pass.sunShadow->texelSize);
    }
}

void GlPainter::SetItemUniforms(const GlProgram::Uniforms& at, const DrawItem& item) {
    SetUniform(at.model, item.model);
    if (!item.bones.empty()) glUniform4fv(at.bones, item.bones.size(), glm::value_ptr(item.bones.front()));
    const Light::Beam& beam = _pass.beams[item.layer % _pass.beams.size()];
    SetUniform(at.keyDirection, beam.towardsLight);
    SetUniform(at.keyColor, beam.color);
    if (const Texture* lightMap = LightMapOf(item)) {
        SetUniform(at.lightMapScaleOffset, item.lightMapScaleOffset);
        glActiveTexture(GL_TEXTURE0 + GlProgram::LightMapUnit);
        glBindTexture(GL_TEXTURE_2D, _textures.NameOf(lightMap));
    }
}

void GlPainter::SetProperties(const GlProgram& program, const ShaderSource& source, const DrawItem& item) {
    GLenum unit = GL_TEXTURE0 + GlProgram::FirstMaterialUnit;
    for (size_t i = 0; i < source.properties.size(); ++i) {
        const ShaderSource::Property& property = source.properties[i];
        const ShaderValue* value = ValueOf(item, property.name);
        const Vector4 numbers = value ? value->numbers : property.fallback;
        if (property.kind == PropertyKind::Number) {
            glUniform1f(program.PropertyLocation(i), numbers.x);
        } else {
            SetUniform(program.PropertyLocation(i), numbers);
        }
        if (property.kind != PropertyKind::Texture) continue;
        const bool isPicture = _pass.picture != 0 && property.name == Material::MainTextureName();
        glActiveTexture(unit++);
        glBindTexture(GL_TEXTURE_2D, isPicture ? _pass.picture : _textures.NameOf(TextureOf(item, property.name)));
    }
}

void GlPainter::Apply(const DrawState& state) {
    if (std::exchange(_state, state) == state) return;
    constexpr std::array<GLenum, 3> DepthTests{GL_LEQUAL, GL_GREATER, GL_ALWAYS};
    ApplyBlend(state.blend);
    SetEnabled(GL_CULL_FACE, state.cull != DrawState::Cull::None);
    glCullFace(state.cull == DrawState::Cull::Front ? GL_FRONT : GL_BACK);
    SetEnabled(GL_DEPTH_TEST, state.depthWrite || state.depthTest != DrawState::DepthTest::Always);
    glDepthFunc(DepthTests[static_cast<size_t>(state.depthTest)]);
    glDepthMask(state.depthWrite);
    SetEnabled(GL_POLYGON_OFFSET_FILL, state.depthOffset != 0);
    glPolygonOffset(state.depthOffset, state.depthOffset * 2);
}

}  // namespace engine
