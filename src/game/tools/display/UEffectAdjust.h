#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine

/// Tells an effect's shaders its position ("_Position") and the scale of its hierarchy ("_Scale") before it is drawn.
class UEffectAdjust : public engine::Component {
public:
    static void Reflect(engine::Type<UEffectAdjust>& type);

protected:
    void OnFirstFrame() override;

private:
    void OnWillDraw(engine::Camera& camera);

    bool isShareMat = true;
    engine::Ref<engine::SceneObject> mTransRoot;
    /// Its own object, whose position is handed on; set only when there is a renderer to feed.
    engine::Ref<engine::SceneObject> trans;
    std::vector<engine::Ref<engine::Material>> mats;
};
