/*
 * Builds a box out of separate quads. UpdateMesh corrects the lengths, finds or makes the mesh,
 * and empties it; AddFace then lays a grid of quads for each face that is switched on, and
 * GenerateQuad appends the vertices and triangles of one quad. The mesh is marked as changed once,
 * after the last face.
 */
#include "game/level/props/setup/MeshBlock.h"

#include "engine/assets/AssetLease.h"
#include "engine/assets/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(MeshBlock);

void MeshBlock::Division::Reflect(engine::Type<Division>& type) {
    type.Field("X", &Division::X).Field("Y", &Division::Y).Field("Z", &Division::Z);
}

void MeshBlock::Reflect(engine::Type<MeshBlock>& type) {
    type.Field("_left", &MeshBlock::_left).Field("_leftUV", &MeshBlock::_leftUV);
    type.Field("_right", &MeshBlock::_right).Field("_rightUV", &MeshBlock::_rightUV);
    type.Field("_top", &MeshBlock::_top).Field("_topUV", &MeshBlock::_topUV);
    type.Field("_botton", &MeshBlock::_botton).Field("_bottonUV", &MeshBlock::_bottonUV);
    type.Field("_front", &MeshBlock::_front).Field("_frontUV", &MeshBlock::_frontUV);
    type.Field("_back", &MeshBlock::_back).Field("_backUV", &MeshBlock::_backUV);
    type.Field("_divisions", &MeshBlock::_divisions)
        .Field("_size", &MeshBlock::_size)
        .Field("_sizeScale", &MeshBlock::_sizeScale);
}

void MeshBlock::UpdateMesh() {
    constexpr float Thinnest = 0.001f;
    constexpr int X = 0, Y = 1, Z = 2;
    for (float* length : {&_size.x, &_size.y, &_size.z, &_sizeScale}) {
        // This corrects the stored settings themselves: a size of (2, 0, 1) becomes (2, 0.001, 1),
        // so no face collapses to nothing.
        if (*length <= 0) *length = Thinnest;
    }
    engine::MeshRenderer& renderer = *GetComponent<engine::MeshRenderer>();
    if (!renderer.GetMesh()) {
        renderer.SetMesh(engine::Mesh::Create(Object().Name() + "Model"));
        engine::DestroyWith(*renderer.GetMesh(), *this);
    }
    engine::Mesh& mesh = *renderer.GetMesh();

    // The faces only append, so without this a second call would add a new box to the old one.
    mesh.Clear();
    if (_top) AddFace(mesh, engine::Up, X, Z, _topUV);
    if (_botton) AddFace(mesh, -engine::Up, X, Z, _bottonUV);
    if (_right) AddFace(mesh, engine::Right, Y, Z, _rightUV);
    if (_left) AddFace(mesh, -engine::Right, Y, Z, _leftUV);
    if (_front) AddFace(mesh, engine::Forward, X, Y, _frontUV);
    if (_back) AddFace(mesh, -engine::Forward, X, Y, _backUV);
    mesh.MarkChanged();
}

void MeshBlock::AddFace(engine::Geometry& mesh, engine::Vector3 normal, int outerAxis, int innerAxis,
                        engine::Rect uvRect) const {
    const glm::ivec3 counts(_divisions.X, _divisions.Y, _divisions.Z);
    const engine::Vector3 extent = _size * _sizeScale;
    // The floor of 1 avoids dividing by zero. The loops below use the raw counts, so a count of 0
    // along either of the face's axes gives it no quads.
    const engine::Vector3 cell = extent / engine::Vector3(glm::max(counts, 1));
    const engine::Vector3 forward = normal.y != 0 ? engine::Forward : engine::Up;
    const engine::Vector3 side = engine::Cross(forward, normal);
    const engine::Vector2 size(engine::Dot(cell, glm::abs(side)), engine::Dot(cell, forward));
    // A quad whose side runs against an axis starts at the far edge of its cell.
    const engine::Vector3 first = glm::max(normal, 0.0f) * extent + glm::max(-side, 0.0f) * cell;
    glm::ivec3 index(0);
    for (index[outerAxis] = 0; index[outerAxis] < counts[outerAxis]; ++index[outerAxis]) {
        for (index[innerAxis] = 0; index[innerAxis] < counts[innerAxis]; ++index[innerAxis]) {
            GenerateQuad(mesh, size, first + engine::Vector3(index) * cell, forward, normal, uvRect);
        }
    }
}

void MeshBlock::GenerateQuad(engine::Geometry& mesh, engine::Vector2 size, engine::Vector3 offset,
                             engine::Vector3 forward, engine::Vector3 normal, engine::Rect uvRect) {
    // Has to be read before the corners go in, as the indices count from it: the second quad in a
    // mesh gets 4, 6, 5 and 5, 6, 7. Both triangles are wound so that the cross product of their
    // edges points along the normal.
    const auto first = static_cast<uint32_t>(mesh.positions.size());
    const engine::Vector3 across = engine::Cross(forward, normal) * size.x, along = forward * size.y;
    const engine::Vector2 min = uvRect.Min(), max = uvRect.Max();
    mesh.positions.insert(mesh.positions.end(), {offset, offset + along, offset + across, offset + along + across});
    mesh.normals.insert(mesh.normals.end(), 4, normal);
    // In the same order as the corners above, so `min` lands on `offset` and `max` on the corner
    // opposite.
    mesh.uvs.insert(mesh.uvs.end(), {min, {min.x, max.y}, {max.x, min.y}, max});
    mesh.indices.insert(mesh.indices.end(), {first, first + 2, first + 1, first + 1, first + 2, first + 3});
}
