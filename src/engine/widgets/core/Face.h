#pragma once

#include "engine/widgets/core/Element.h"

namespace engine {

/// The look of an element, mixed into one class of each family.
class Face {
public:
    explicit Face(Element& element) : _element(element) { element._face = this; }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    virtual ~Face() = default;

    Element& GetElement() const { return _element; }

    /// For a face that decides its element's size.
    virtual void Measure() {}
    /// Rebuilt only after a change. The element's own alpha is not in it.
    const UiMesh& Mesh(float pixelsPerUnit);
    /// Counts the rebuilds.
    uint32_t MeshVersion() const { return _meshVersion; }
    void Repaint() { _meshStale = true; }

protected:
    virtual void Build(UiMesh& mesh, float pixelsPerUnit) = 0;
    /// For what can change behind the setters' backs.
    virtual bool IsOutdated([[maybe_unused]] const UiMesh& mesh, [[maybe_unused]] float pixelsPerUnit) const {
        return false;
    }

    Color OpaqueColor() const { return _element.GetColor().WithAlpha(1); }

    template <class T>
    void Restyle(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Repaint();
    }

private:
    Element& _element;
    UiMesh _mesh;
    uint32_t _meshVersion = 0;
    bool _meshStale = true;
};

}  // namespace engine
