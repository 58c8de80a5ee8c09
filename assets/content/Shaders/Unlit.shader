#include "Flat.glsl"

#ifdef FRAGMENT
void main() {
    oColor = vec4(Fogged(FlatColor().rgb, vFog), 1.0);
}
#endif
