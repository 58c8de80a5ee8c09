#pragma once

#include <memory>

#include "engine/render/GraphicsDevice.h"

namespace engine {

/// Draws the scene with OpenGL ES 3.0. A context must be current for as long as it lives; the window needs a depth
/// buffer of 24 bits and no multisampling.
class GlRenderer final : public GraphicsDevice {
public:
    enum class Antialiasing { OnHardwareOnly, Always };

    explicit GlRenderer(Antialiasing antialiasing = Antialiasing::OnHardwareOnly);
    ~GlRenderer() override;

    /// Draws every enabled camera, then the immediate pass, into the window at the size that `Screen` has.
    void DrawFrame();
    /// Draws the same off-screen, and gives the pixels.
    Image ReadScreen();
    /// Returns once what was drawn is on the screen, which a software rasteriser may do only now.
    void Finish();

    /// Of the last frame.
    int DrawCount() const;
    int TriangleCount() const;

    std::string Name() const override;
    void DrawCamera(Camera& camera) override;
    Image ReadTarget(const Texture& renderTexture) override;

protected:
    void PreparePicture(const Texture& picture) override;
    void PrepareEffect(ImageEffect& effect) override;
    void PrepareDrawsOf(const SceneObject& tree) override;

private:
    class Pipeline;

    std::unique_ptr<Pipeline> _pipeline;
};

}  // namespace engine
