/*
 * Moves a car in a straight line by writing its position, and recolours a mesh through vertex
 * colours. The route is read once on the first frame, so a target or start that moves later does
 * not change it.
 */
#include "game/level/movers/traffic/NPCar.h"

#include "engine/assets/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Reflect.h"
#include "game/level/movers/traffic/CarModel.h"

REGISTER_TYPE(NPCar);
REGISTER_TYPE(NPCarColor);

void NPCar::Reflect(engine::Type<NPCar>& type) {
    type.Field("_target", &NPCar::_target).Field("_start", &NPCar::_start).Field("_moveSpeed", &NPCar::_moveSpeed);
    type.Field("_models", &NPCar::_models).Field("_running", &NPCar::_running);
}

void NPCar::OnFirstFrame() {
    // The target must be set, while the start may be missing.
    _endPos = _target->Position();
    if (_start) _startPos = _start->Position();
    _modelInstance = SpawnCarModel(Object(), _models, {0, 0.05f, 0});
}

void NPCar::OnPhysicsStep() {
    constexpr float ArrivalDistance = 5;
    if (!_running) return;
    const engine::Vector3 direction = engine::Normalized(_endPos - Object().Position());
    const engine::Vector3 position = Object().Position() + direction * _moveSpeed * engine::Time::PhysicsDelta();
    Object().SetForward(direction);
    // The new position decides: from 5.05 away, a step of 0.1 would end at 4.95, under 5, so the
    // car goes to the start instead.
    Object().SetPosition(engine::Distance(position, _endPos) < ArrivalDistance ? _startPos : position);
}

void NPCarColor::Reflect(engine::Type<NPCarColor>& type) {
    type.Field("_colors", &NPCarColor::_colors);
}

void NPCarColor::SetMeshColor(engine::MeshRenderer* renderer, engine::Color color) {
    if (!renderer || !renderer->GetMesh()) return;
    // Other renderers may share the mesh, so only a copy is painted.
    const engine::Ref<engine::Mesh> mesh = engine::Instantiate(renderer->GetMesh());
    mesh->colors.assign(mesh->positions.size(), engine::PackedColor(color));
    mesh->MarkChanged();
    renderer->SetMesh(mesh);
}
