#pragma once

#include "engine/scene/Component.h"

namespace engine {
struct Geometry;
}

/// A level-building tool: makes its object's mesh a box from the origin to `_size`, each face optional, cut into a grid
/// and mapped to its own part of the texture. In a running scene it removes itself.
class MeshBlock : public engine::Component {
public:
    struct Division {
        static void Reflect(engine::Type<Division>& type);

        int X = 1;
        int Y = 1;
        int Z = 1;
    };

    static void Reflect(engine::Type<MeshBlock>& type);

    void UpdateMesh();
    /// Appends a quad that shows all of `uvRect`, with its height along `forward`.
    static void GenerateQuad(engine::Geometry& mesh, engine::Vector2 size, engine::Vector3 offset,
                             engine::Vector3 forward, engine::Vector3 normal, engine::Rect uvRect);

protected:
    void OnWake() override { engine::Destroy(this); }

private:
    /// The face's quads are counted along `outerAxis`, then `innerAxis`.
    void AddFace(engine::Geometry& mesh, engine::Vector3 normal, int outerAxis, int innerAxis,
                 engine::Rect uvRect) const;

    bool _left = true, _right = true, _top = true, _botton = true, _front = true, _back = true;
    engine::Rect _leftUV, _rightUV, _topUV, _bottonUV, _frontUV, _backUV;
    Division _divisions;
    engine::Vector3 _size{1};
    float _sizeScale = 1;
};
