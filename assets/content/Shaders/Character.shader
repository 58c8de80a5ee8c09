// People, weapons, vehicles and props.
#include "Surface.glsl"

#ifdef FRAGMENT
void main() {
    oColor = vec4(Shade(Albedo().rgb, 1.0 - vColor.a), 1.0);
}
#endif
