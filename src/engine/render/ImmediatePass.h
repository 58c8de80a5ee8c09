#pragma once

#include <deque>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/render/DrawList.h"

namespace engine {

/// Draws over everything once the cameras are done. Unlike the rest of the engine it counts pixels from the top left.
class ImmediatePass {
public:
    /// Raised in every frame that is drawn, for disabled owners too.
    static Event<ImmediatePass&>& Drawing();

    /// With no texture, a plain rectangle.
    void DrawTexture(Rect area, const Texture* texture, Color color = Color::White());
    /// ASCII text in a built-in block font, from the area's top left.
    void DrawLabel(Rect area, std::string_view text, float fontSize, Color color);

    const std::vector<DrawItem>& Items() const { return _items; }

private:
    void Add(Geometry& quads, const Texture* texture, Color color);

    std::deque<Geometry> _geometry;
    std::vector<DrawItem> _items;
};

}  // namespace engine
