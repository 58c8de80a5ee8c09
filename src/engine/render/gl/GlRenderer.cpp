#include "engine/render/gl/GlRenderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/Material.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSource.h"
#include "engine/render/ImmediatePass.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/effects/ImageEffect.h"
#include "engine/render/gl/GlEffectCanvas.h"
#include "engine/render/gl/GlFrameFence.h"
#include "engine/render/gl/GlSunShadow.h"

namespace engine {
namespace {

std::string GlDeviceName() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!name) throw std::runtime_error("there is no OpenGL context to draw with");
    return name;
}

bool IsHardwareDevice() {
    return std::ranges::none_of(std::array{"llvmpipe", "softpipe", "SwiftShader"}, [](const char* software) {
        return GlDeviceName().find(software) != std::string::npos;
    });
}

/// Whether the draw hides, wherever it is drawn, whatever lies farther away: its shader, in every form, writes depth
/// and colour without blending, in one pass.
bool Covers(const DrawItem* item) {
    const Shader& shader = *(item->material ? item->material->GetShader() : Shader::Magenta());
    const auto covering = [](const Shader& form) {
        const DrawState& state = form.Source().state;
        return state.blend == DrawState::Blend::Off && state.depthWrite &&
               state.depthTest == DrawState::DepthTest::LessEqual && !form.NextPass();
    };
    return DrawList::IsOpaque(*item) && covering(shader) && (!shader.AtRest() || covering(*shader.AtRest()));
}

/// The part of the surface that the camera's viewport covers.
GlRegion ViewportIn(const GlRegion& surface, const Camera& camera) {
    const Rect pixels = camera.PixelRect();
    return {surface.framebuffer, pixels.Min(), pixels.Size()};
}

}  // namespace

class GlRenderer::Pipeline {
public:
    explicit Pipeline(Antialiasing antialiasing)
        : painter(IsHardwareDevice()),
          _antialiased(antialiasing == Antialiasing::Always || IsHardwareDevice()),
          _hasWindow(HasWindow()),
          _frameFence(IsHardwareDevice() ? 1 : 0) {
        glEnable(GL_SCISSOR_TEST);
        glDisable(GL_DITHER);
    }

    void DrawToWindow() {
        // A context without a window drops whatever is drawn into its default framebuffer: draw off-screen instead,
        // so that a frame costs what it would in a window.
        if (!_hasWindow) {
            DrawOffScreen();
            return;
        }
        const GlRegion window{0, {}, Screen::Size()};
        if (Samples() == 0) return DrawAll(window, false);
        // A window's pixel format may differ from the samples', which cannot be resolved straight into it.
        DrawOffScreen().CopyTo(window);
    }

    GlRegion DrawOffScreen() {
        _plain.Allocate(Screen::Size(), true);
        if (Samples() == 0) {
            DrawAll(_plain.Whole(), false);
        } else {
            _sampled.Allocate(Screen::Size(), true, Samples());
            DrawAll(_sampled.Whole(), true);
            _sampled.Whole().CopyTo(_plain.Whole());
        }
        return _plain.Whole();
    }

    void DrawToTexture(Camera& camera) {
        if (const Ref<Texture> target = camera.TargetTexture()) {
            Draw(camera, painter.Textures().TargetOf(*target).Whole(), false);
        }
    }

    /// Until the next drawn frame; what is destroyed meanwhile goes from the list.
    void PrepareEffect(ImageEffect& effect) { Enlist(_effectsToPrepare, Ref<ImageEffect>(effect)); }
    void PreparePicture(const Texture& picture) { Enlist(_picturesToPrepare, Ref<const Texture>(picture)); }
    void PrepareDrawsOf(const SceneObject& tree) { Enlist(_drawsToPrepare, Ref<const SceneObject>(tree)); }

    /// A software rasteriser's window waits for each frame before showing it; off-screen drawing does the same, so
    /// that it costs the time and memory that it would in a window. A graphics card may work a frame behind.
    void EndFrame() { _frameFence.EndFrame(); }

    GlPainter painter;

private:
    int Samples() const { return _antialiased ? QualitySettings::Current().samplesPerPixel : 0; }

    void DrawAll(const GlRegion& screen, bool multisampled) {
        painter.statistics = {};
        Prepare(Camera::AllByDepth());
        std::vector<const Texture*> pictures;
        for (const Ref<const Texture>& picture : std::exchange(_picturesToPrepare, {})) {
            if (picture) pictures.push_back(picture.Get());
        }
        painter.Textures().DecodeAhead(pictures);
        for (const Texture* picture : pictures) painter.Prepare(*picture);
        PrepareDraws(screen);
        PrepareEffects(screen, multisampled);
        const std::vector<Ref<Camera>> cameras = Camera::AllByDepth();
        for (const Ref<Camera>& camera : cameras) {
            if (camera) DrawToTexture(*camera);
        }
        screen.Use();
        painter.Clear(Color::Black());
        std::vector<Camera*> onScreen;
        for (const Ref<Camera>& camera : cameras) {
            if (camera && !camera->TargetTexture()) onScreen.push_back(camera.Get());
        }
        for (size_t i = 0; i < onScreen.size(); ++i) {
            if (i + 1 < onScreen.size() && DrawWithOverlayFirst(*onScreen[i], *onScreen[i + 1], screen)) {
                ++i;
            } else {
                Draw(*onScreen[i], screen, multisampled);
            }
        }
        DrawImmediatePass(screen);
        DrawSource::FinishFrame();
        painter.Sweep();
    }

    /// A texture that the frame has drawn with cannot change without waiting for that drawing, so what the cameras
    /// would add to textures, such as new glyphs, goes to the device before anything is drawn.
    void Prepare(const std::vector<Ref<Camera>>& cameras) {
        for (const Ref<Camera>& camera : cameras) {
            if (!camera) continue;
            const Vector2 pixels = camera->PixelRect().Size();
            if (pixels.x > 0 && pixels.y > 0) DrawSource::PrepareAll(View(*camera));
        }
        painter.Textures().TakeEdits();
    }

    /// What one camera draws, gathered before any of it is painted.
    struct CameraDraw {
        DrawList list;
        GlPass pass;
    };

    CameraDraw Gather(Camera& camera) {
        const View view(camera);
        CameraDraw draw;
        DrawSource::SubmitAll(draw.list, view);
        const Lighting& lighting = RenderSettings::Current();
        const bool drawsSky = camera.GetClearMode() == ClearMode::Sky && lighting.sky && !camera.IsOrthographic();
        if (drawsSky) draw.list.Add({&_skyBox, _skyBox.SectionAt(0), lighting.sky.Get()});
        draw.pass = {.viewProjection = view.viewProjection,
                     .cameraPosition = view.position,
                     .perspective = !camera.IsOrthographic(),
                     .lighting = &lighting,
                     .sunShadow = _sunShadow.Update(lighting, painter),
                     .beams = Light::BeamsByLayer()};
        return draw;
    }

    void Paint(CameraDraw& draw, std::vector<const DrawItem*> sorted) {
        painter.Begin(std::move(draw.pass));
        painter.DecodePicturesOf(sorted);
        painter.PaintAll(painter.PaintingOrder(std::move(sorted)), &GlPainter::Paint);
    }

    void Draw(Camera& camera, const GlRegion& surface, bool multisampled) {
        const GlRegion viewport = ViewportIn(surface, camera);
        if (viewport.size.x <= 0 || viewport.size.y <= 0) return;
        CameraDraw draw = Gather(camera);
        viewport.Use();
        Clear(camera);
        Paint(draw, draw.list.Sorted());
        ApplyEffects(camera, viewport, multisampled);
    }

    /// A camera that clears only depth and draws only opaque things over another, such as a held weapon over the
    /// world, hides what it covers whatever lies there. Drawn first, marking what it covers in the stencil, it spares
    /// the shading of what it covers, and a software rasteriser works on its pixels while the world's corners are
    /// still being shaded rather than after them. The picture is the same; whether this can be done is up to the
    /// two cameras.
    bool DrawWithOverlayFirst(Camera& beneath, Camera& overlay, const GlRegion& surface) {
        const GlRegion viewport = ViewportIn(surface, beneath);
        const bool stacked =
            overlay.GetClearMode() == ClearMode::Depth && beneath.GetClearMode() != ClearMode::Nothing &&
            (beneath.CullingMask() & overlay.CullingMask()) == 0 && overlay.PixelRect() == beneath.PixelRect() &&
            viewport.size.x > 0 && viewport.size.y > 0 && !HasEffects(beneath) && !HasEffects(overlay);
        if (!stacked) return false;
        viewport.Use();
        if (!HasStencil()) return false;
        CameraDraw under = Gather(beneath);
        CameraDraw over = Gather(overlay);
        const std::vector<const DrawItem*> overSorted = over.list.Sorted();
        viewport.Use();
        Clear(beneath);
        if (overSorted.empty() || !std::ranges::all_of(overSorted, Covers)) {
            Paint(under, under.list.Sorted());
            Clear(overlay);
            Paint(over, overSorted);
            return true;
        }
        // The depth that the overlay leaves is that of the cleared buffer wherever it draws nothing, so the camera
        // beneath sees a buffer as cleared outside the marked pixels.
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_ALWAYS, 1, 1);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        Paint(over, overSorted);
        glStencilFunc(GL_NOTEQUAL, 1, 1);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        Paint(under, under.list.Sorted());
        glDisable(GL_STENCIL_TEST);
        return true;
    }

    static bool HasStencil() {
        GLint bits = 0;
        glGetIntegerv(GL_STENCIL_BITS, &bits);
        return bits > 0;
    }

    static bool HasEffects(Camera& camera) {
        return std::ranges::any_of(camera.Object().GetComponents<ImageEffect>(), [](const Ref<ImageEffect>& effect) {
            return effect->IsEnabled() && effect->ChangesPicture();
        });
    }

    void Clear(const Camera& camera) {
        const ClearMode mode = camera.GetClearMode();
        if (mode == ClearMode::Nothing) return;
        painter.Clear(mode == ClearMode::Depth ? std::nullopt : std::optional(camera.BackgroundColor()));
    }

    void ApplyEffects(Camera& camera, const GlRegion& viewport, bool multisampled) {
        for (const Ref<ImageEffect>& effect : camera.Object().GetComponents<ImageEffect>()) {
            if (!effect->IsEnabled() || !effect->ChangesPicture()) continue;
            _canvas.Open(viewport, multisampled);
            Guarded(effect, [&] { effect->Apply(_canvas); });
        }
    }

    template <class T>
    static void Enlist(std::vector<Ref<T>>& list, Ref<T> entry) {
        std::erase_if(list, [](const Ref<T>& listed) { return !listed; });
        if (std::ranges::find(list, entry) == list.end()) list.push_back(std::move(entry));
    }

    /// On the screen, which is cleared next, in the pass that cameras give their draws, so that the programs take the
    /// same features; each draw covers no pixel anyway.
    void PrepareDraws(const GlRegion& screen) {
        if (_drawsToPrepare.empty()) return;
        DrawList list;
        for (const Ref<const SceneObject>& tree : std::exchange(_drawsToPrepare, {})) {
            if (!tree) continue;
            for (const Ref<Renderer>& renderer : tree->GetComponentsInChildren<Renderer>(Inactive::Include))
                Guarded(renderer, [&] { renderer->AddSampleDraws(list); });
        }
        const Lighting& lighting = RenderSettings::Current();
        const DrawStatistics counted = painter.statistics;
        // The sun's shadow may be drawn first, into a target of its own.
        GlPass pass{.viewProjection = Matrix4(1),
                    .perspective = false,
                    .lighting = &lighting,
                    .sunShadow = _sunShadow.Update(lighting, painter),
                    .beams = Light::BeamsByLayer()};
        screen.Use();
        painter.Begin(std::move(pass));
        const std::vector<const DrawItem*> sorted = list.Sorted();
        painter.DecodePicturesOf(sorted);
        painter.PaintAll(sorted, &GlPainter::PaintEveryForm);
        painter.statistics = counted;
    }

    /// On the screen, which is cleared next: an effect first drawn in play would cost that frame its pictures and the
    /// driver's compiling of its programs for their first use.
    void PrepareEffects(const GlRegion& screen, bool multisampled) {
        for (const Ref<ImageEffect>& effect : std::exchange(_effectsToPrepare, {})) {
            const Ref<Camera> camera = effect ? effect->GetComponent<Camera>() : nullptr;
            if (!camera) continue;
            const GlRegion viewport = ViewportIn(screen, *camera);
            if (viewport.size.x <= 0 || viewport.size.y <= 0) continue;
            _canvas.Open(viewport, multisampled);
            Guarded(effect, [&] { effect->Prepare(_canvas); });
        }
    }

    void DrawImmediatePass(const GlRegion& screen) {
        ImmediatePass immediate;
        Guarded(nullptr, [&] { ImmediatePass::Drawing()(immediate); });
        screen.Use();
        painter.Begin({.viewProjection = glm::ortho(0.0f, Screen::Size().x, Screen::Size().y, 0.0f)});
        for (const DrawItem& item : immediate.Items()) painter.Paint(item);
    }

    static bool HasWindow() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }

    bool _antialiased;
    bool _hasWindow;
    GlFrameFence _frameFence;
    Geometry _skyBox = MakeCube();
    GlSunShadow _sunShadow;
    GlEffectCanvas _canvas{painter};
    GlTarget _plain;
    GlTarget _sampled;
    std::vector<Ref<const Texture>> _picturesToPrepare;
    std::vector<Ref<ImageEffect>> _effectsToPrepare;
    std::vector<Ref<const SceneObject>> _drawsToPrepare;
};

GlRenderer::GlRenderer(Antialiasing antialiasing) : _pipeline(std::make_unique<Pipeline>(antialiasing)) {}

GlRenderer::~GlRenderer() = default;

void GlRenderer::DrawFrame() {
    _pipeline->DrawToWindow();
    _pipeline->EndFrame();
}

Image GlRenderer::ReadScreen() {
    Image image = _pipeline->DrawOffScreen().Read();
    for (PackedColor& pixel : image.pixels) pixel.a = 255;
    return image;
}

void GlRenderer::Finish() {
    glFinish();
}

int GlRenderer::DrawCount() const {
    return _pipeline->painter.statistics.draws;
}

int GlRenderer::TriangleCount() const {
    return _pipeline->painter.statistics.triangles;
}

std::string GlRenderer::Name() const {
    return GlDeviceName();
}

void GlRenderer::DrawCamera(Camera& camera) {
    _pipeline->DrawToTexture(camera);
}

Image GlRenderer::ReadTarget(const Texture& renderTexture) {
    return _pipeline->painter.Textures().TargetOf(renderTexture).Whole().Read();
}

void GlRenderer::PreparePicture(const Texture& picture) {
    _pipeline->PreparePicture(picture);
}

void GlRenderer::PrepareEffect(ImageEffect& effect) {
    _pipeline->PrepareEffect(effect);
}

void GlRenderer::PrepareDrawsOf(const SceneObject& tree) {
    _pipeline->PrepareDrawsOf(tree);
}

}  // namespace engine
