#pragma once

#include "engine/widgets/canvas/TextMeshEffect.h"

/// Gives a canvas text a vertical gradient on each line, an outline and a drop shadow.
class UFontEffect : public engine::TextMeshEffect {
public:
    static void Reflect(engine::Type<UFontEffect>& type);

    void ModifyMesh(std::vector<engine::UiVertex>& vertices) override;

protected:
    void OnEnable() override;

private:
    void ShadeLines(std::span<engine::UiVertex> vertices) const;

    bool isGradient = false;
    engine::Color topColor = engine::Color::White();
    engine::Color bottomColor = engine::Color::Black();
    bool isOutLine = false;
    engine::Color outLineColor = engine::Color::Black();
    engine::Vector2 outLineDistance{1, -1};
    bool isShadow = false;
    engine::Color shadowColor = engine::Color::Black();
    engine::Vector2 shadowDistance{1, -1};
};
