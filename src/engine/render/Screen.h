#pragma once

#include "engine/core/Math.h"

/// The surface that cameras draw to, in pixels. The host keeps it up to date; without one it is 1280 x 720.
namespace engine::Screen {

int Width();
int Height();
Vector2 Size();
float Aspect();
void SetSize(int width, int height);

}  // namespace engine::Screen
