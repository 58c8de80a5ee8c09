/*
 * Rewrites the text's mesh in stages: the gradient first, then the outline copies, then the shadow
 * copy. The gradient has to come first, because it finds each line by counting vertices from the
 * start of the list and so needs a list that holds just the text's own letters.
 */
#include "game/tools/display/UFontEffect.h"

#include "engine/core/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/canvas/CanvasText.h"
#include "engine/widgets/core/UiMesh.h"

REGISTER_TYPE(UFontEffect);

void UFontEffect::Reflect(engine::Type<UFontEffect>& type) {
    type.Field("isGradient", &UFontEffect::isGradient)
        .Field("topColor", &UFontEffect::topColor)
        .Field("bottomColor", &UFontEffect::bottomColor);
    type.Field("isOutLine", &UFontEffect::isOutLine)
        .Field("outLineColor", &UFontEffect::outLineColor)
        .Field("outLineDistance", &UFontEffect::outLineDistance);
    type.Field("isShadow", &UFontEffect::isShadow)
        .Field("shadowColor", &UFontEffect::shadowColor)
        .Field("shadowDistance", &UFontEffect::shadowDistance);
}

void UFontEffect::OnEnable() {
    TextMeshEffect::OnEnable();
    // The gradient counts on every line being there.
    const auto label = GetComponent<engine::CanvasText>();
    if (isGradient && label && label->Overflow() == engine::TextOverflow::Clamp)
        label->SetOverflow(engine::TextOverflow::Spill);
}

void UFontEffect::ModifyMesh(std::vector<engine::UiVertex>& vertices) {
    if (!IsActiveAndEnabled()) return;
    if (isGradient) ShadeLines(vertices);
    const engine::Vector2 across(outLineDistance.x, 0);
    const engine::Vector2 along(0, outLineDistance.y);
    // With the default distance of (1, -1) the copies are offset by (0, -1), (0, 1), (1, 0) and
    // (-1, 0).
    if (isOutLine) AddCopiesBehind(vertices, outLineColor, std::array{along, -along, across, -across});
    if (isShadow) AddCopiesBehind(vertices, shadowColor, std::array{shadowDistance});
}

void UFontEffect::ShadeLines(std::span<engine::UiVertex> vertices) const {
    constexpr std::size_t kVerticesPerLetter = 6;
    for (const std::string& text : engine::text::Split(GetComponent<engine::CanvasText>()->Text(), '\n')) {
        const std::size_t letters = engine::text::Decode(text).size();
        // The extra letter stands for the line break. "ab\ncd" has 30 vertices: the first line
        // takes 18, and the last, which has no break, is cut from 18 to the 12 that are left.
        const auto line = vertices.first(std::min(vertices.size(), (letters + 1) * kVerticesPerLetter));
        vertices = vertices.subspan(line.size());
        if (line.empty()) return;
        const engine::Rect bounds = engine::BoundsOf(line);
        for (engine::UiVertex& vertex : line) {
            // The blend is measured within the line's own bounds, so each line runs through the
            // full range from bottomColor at its lowest vertex to topColor at its highest.
            vertex.color = engine::Lerp(bottomColor, topColor,
                                        engine::InverseLerp(bounds.Min().y, bounds.Max().y, vertex.position.y));
        }
    }
}
