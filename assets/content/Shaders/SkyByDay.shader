// The sky while no stars show.
#include "Sky.glsl"
