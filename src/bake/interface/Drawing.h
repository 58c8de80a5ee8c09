#pragma once

#include "bake/frame/Recipe.h"
#include "bake/image/Image.h"

namespace bake {

/// Renders a drawing, `{ width, height, svg }`, where `svg` is what stands inside the <svg> element.
///
/// Clear pixels next to the art take its colour, so that filtering leaves no dark fringe.
Image RenderDrawing(const Recipe& drawing, float pixelsPerUnit);

}  // namespace bake
