/*
 * Shifts a material's texture offset on each frame, keeping each moving axis near its range, and
 * writes a remembered offset back on destruction. SetMaterial records the offset it finds both as
 * the one to restore and as the one to move on from.
 */
#include "game/tools/components/TarrowUVAnim.h"

#include "engine/assets/Material.h"
#include "engine/assets/Texture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(TarrowUVAnim);

void TarrowUVAnim::Reflect(engine::Type<TarrowUVAnim>& type) {
    type.Field("animMaterial", &TarrowUVAnim::animMaterial).Field("offsetSpeed", &TarrowUVAnim::offsetSpeed);
    type.Field("offsetMin", &TarrowUVAnim::offsetMin).Field("offsetMax", &TarrowUVAnim::offsetMax);
}

bool TarrowUVAnim::HasTexture() const {
    return animMaterial && animMaterial->GetTexture();
}

void TarrowUVAnim::OnFirstFrame() {
    const auto renderer = GetComponent<engine::Renderer>();
    // A renderer is required even when animMaterial is already assigned.
    if (!renderer) return SetEnabled(false);
    if (!animMaterial) SetMaterial(renderer->SharedMaterial());
}

void TarrowUVAnim::SetMaterial(engine::Ref<engine::Material> animMaterialVal) {
    animMaterial = animMaterialVal;
    if (!HasTexture()) return SetEnabled(false);
    defOffset = currOffset = animMaterial->GetTextureOffset();
}

void TarrowUVAnim::OnFrame() {
    if (!HasTexture()) return SetEnabled(false);
    for (const int axis : {0, 1}) {
        // An axis without speed is skipped whole, so its offset is not drawn into the range
        // either.
        if (offsetSpeed[axis] == 0) continue;
        currOffset[axis] =
            GetOffset(currOffset[axis] + offsetSpeed[axis] * engine::Time::Delta(), offsetMin[axis], offsetMax[axis]);
    }
    animMaterial->SetMainTextureOffset(currOffset);
}

float TarrowUVAnim::GetOffset(float offsetVal, float min, float max) {
    // With limits of -1 and 1, 1.02 becomes 0.02. On a repeating texture a whole step looks the
    // same, so no jump shows.
    return offsetVal > max ? offsetVal - 1 : offsetVal < min ? offsetVal + 1 : offsetVal;
}

void TarrowUVAnim::OnDestroy() {
    if (HasTexture()) animMaterial->SetMainTextureOffset(defOffset);
}
