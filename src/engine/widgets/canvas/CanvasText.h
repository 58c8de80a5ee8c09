#pragma once

#include "engine/widgets/canvas/CanvasRect.h"
#include "engine/widgets/core/TextFace.h"

namespace engine {

/// A canvas element that shows a text without markup. The `TextMeshEffect`s on its object may rework its mesh.
class CanvasText : public CanvasRect, public TextFace {
public:
    static void Reflect(Type<CanvasText>& type);

    CanvasText() : TextFace(static_cast<Element&>(*this)) {}

protected:
    void Build(UiMesh& mesh, float pixelsPerUnit) override;
};

}  // namespace engine
