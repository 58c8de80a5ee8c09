/*
 * Builds an element's mesh on demand and keeps it until a repaint or an outdated mesh requires
 * another.
 */
#include "engine/widgets/core/Face.h"

namespace engine {

const UiMesh& Face::Mesh(float pixelsPerUnit) {
    if (_meshStale || IsOutdated(_mesh, pixelsPerUnit)) {
        _mesh = {};
        ++_meshVersion;
        Guarded(&_element, [&] { Build(_mesh, pixelsPerUnit); });
        _meshStale = false;
    }
    return _mesh;
}

}  // namespace engine
