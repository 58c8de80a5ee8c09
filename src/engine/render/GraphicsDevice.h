#pragma once

#include <string>

#include "engine/assets/Image.h"

namespace engine {

class Camera;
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

protected:
    GraphicsDevice() { _current = this; }
    virtual ~GraphicsDevice() {
        if (_current == this) _current = nullptr;
    }

private:
    static inline GraphicsDevice* _current = nullptr;
};

}  // namespace engine
