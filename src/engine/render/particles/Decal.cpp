/*
 * Places a flat square on a surface and draws it. Enabling starts the growth clock, the first
 * frame may throw the square onto a surface, and each draw reads both results: a thrown decal that
 * met nothing stays undrawn.
 */
#include "engine/render/particles/Decal.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"

namespace engine {

REGISTER_TYPE(Decal);

void Decal::Reflect(Type<Decal>& type) {
    type.Base<Renderer>().Field("size", &Decal::_size).Field("growSeconds", &Decal::_growSeconds);
    type.Field("randomRoll", &Decal::_randomRoll)
        .Field("reach", &Decal::_reach)
        .Field("surfaceMask", &Decal::_surfaceMask);
}

void Decal::OnEnable() {
    Renderer::OnEnable();
    _appearedAt = Time::Now();
}

void Decal::OnFirstFrame() {
    if (_reach <= 0) return;
    constexpr float Lift = 0.04f;
    const Vector3 ahead = Object().Forward();
    // The second try heads 45 degrees downward, so a decal that finds no wall ahead can still meet
    // the ground.
    for (const Vector3& direction : {ahead, Normalized(Flattened(ahead)) - Up}) {
        const std::optional<RayHit> hit = Physics::Raycast({Object().Position(), direction}, _reach, _surfaceMask);
        if (!hit) continue;
        Object().SetPosition(hit->point + hit->normal * Lift);
        Object().SetForward(hit->normal);
        _landed = true;
        return;
    }
}

float Decal::CurrentSize() const {
    // Growth slows towards the end: a quarter of the way through, left is 0.75 and the size 0.4375
    // of the full one.
    const float left = _growSeconds > 0 ? 1 - Clamp01((Time::Now() - _appearedAt) / _growSeconds) : 0;
    return _size * (1 - left * left);
}

Bounds Decal::WorldBounds() const {
    // 0.71 is just over half the diagonal of a unit square, so the full-grown square fits at any
    // roll.
    return {Object().Position(), Vector3(_size * 0.71f)};
}

void Decal::AddDraws(DrawList& list, const View& view, const Bounds& bounds) {
    if (_reach > 0 && !_landed) return;
    static const Geometry square = MakeQuad();
    constexpr float GoldenAngle = 137.5f;
    // Taken from the id, the roll stays the same from frame to frame.
    const float roll = _randomRoll ? GoldenAngle * static_cast<float>(InstanceId() % 1000) : 0;
    DrawItem item = ItemFor(square, 0, view.DepthOf(bounds.center));
    item.model = ComposeMatrix(bounds.center, Object().Rotation() * AngleAxis(roll, Forward), Vector3(CurrentSize()));
    list.Add(item);
}

}  // namespace engine
