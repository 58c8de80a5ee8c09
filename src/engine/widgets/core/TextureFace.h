#pragma once

#include "engine/widgets/core/Face.h"

namespace engine {

/// A whole texture or render texture, or a part of one. Without a texture nothing is drawn.
class TextureFace : public Face {
public:
    using Face::Face;

    virtual Ref<Texture> MainTexture() const { return _texture; }
    void SetMainTexture(Ref<Texture> texture) { _texture = texture; }
    Rect Uv() const { return _uv; }
    void SetUv(const Rect& uv) { Restyle(_uv, uv); }

protected:
    template <class T>
    static void ReflectFace(Type<T>& type) {
        type.Field("texture", &TextureFace::_texture).Field("uv", &TextureFace::_uv);
        type.Field("keepAspect", &TextureFace::_keepAspect);
    }

    void Build(UiMesh& mesh, float pixelsPerUnit) override;
    bool IsOutdated(const UiMesh& mesh, float pixelsPerUnit) const override;

private:
    Ref<Texture> _texture;
    Rect _uv{0, 0, 1, 1};
    bool _keepAspect = false;
};

}  // namespace engine
