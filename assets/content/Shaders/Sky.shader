// A software rasteriser works out a branch that no pixel takes, so a sky without stars draws without them.
#pragma atRest Shaders/SkyByDay _Stars
#define STARS
#include "Sky.glsl"
