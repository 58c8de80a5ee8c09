#pragma once

#include <string>

#include "engine/assets/Image.h"

namespace engine {

class Camera;
class ImageEffect;
class SceneObject;
class Texture;

/// What the scene may ask of whatever draws it.
class GraphicsDevice {
public:
    /// Null while nothing draws, as in most tests.
    static GraphicsDevice* Current() { return _current; }

    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    virtual std::string Name() const = 0;
    /// Draws one camera at once, into its target texture.
    virtual void DrawCamera(Camera& camera) = 0;
    virtual Image ReadTarget(const Texture& renderTexture) = 0;

    /// Takes a picture onto the device at the start of the next drawn frame, as its first draw would, so that no
    /// later frame pays for decoding and uploading it. Nothing while nothing draws.
    static void Prepare(const Texture& picture) {
        if (_current) _current->PreparePicture(picture);
    }
    /// Runs an image effect, enabled or not, once at the start of the next drawn frame over the viewport of the camera
    /// on its object, before anything is drawn there: the pictures and programs that it needs are then ready before
    /// it is first seen. Nothing while nothing draws.
    static void Prepare(ImageEffect& effect) {
        if (_current) _current->PrepareEffect(effect);
    }
    /// Draws the renderers of a tree, inactive ones and a template's too, once at the start of the next drawn frame
    /// where nothing shows, in every form that their shaders take: the programs, and the code that a software
    /// rasteriser makes for each way of drawing, are then ready before the tree is first seen, as are its geometry
    /// and pictures. Nothing while nothing draws.
    static void PrepareDraws(const SceneObject& tree) {
        if (_current) _current->PrepareDrawsOf(tree);
    }

protected:
    GraphicsDevice() { _current = this; }
    virtual ~GraphicsDevice() {
        if (_current == this) _current = nullptr;
    }

    virtual void PreparePicture(const Texture& picture) = 0;
    virtual void PrepareEffect(ImageEffect& effect) = 0;
    virtual void PrepareDrawsOf(const SceneObject& tree) = 0;

private:
    static inline GraphicsDevice* _current = nullptr;
};

}  // namespace engine
