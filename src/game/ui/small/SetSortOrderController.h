#pragma once

#include "engine/widgets/canvas/Canvas.h"

namespace engine {
class Renderer;
}

/// Keeps a canvas and renderers a fixed number of sorting orders above another canvas.
class SetSortOrderController : public engine::Component {
public:
    static void Reflect(engine::Type<SetSortOrderController>& type);

    /// Without a target it follows the nearest canvas, which may be its own.
    void SetSortOrder();
    void SetSortOrder(int layer);

protected:
    void OnWake() override;
    void OnEnable() override;

private:
    bool beSetOrderSelf = false;
    engine::Ref<engine::SceneObject> targetObj;
    engine::Ref<engine::Canvas> mCanvas;
    engine::Ref<engine::Renderer> mRenderer;
    bool beSetChildren = false;
    int intervalOrderNum = 0;
};
