/*
 * Scatters the rigid bodies under its object, then puts them back and hands the object to its
 * manager for removal. OnFirstFrame records each piece's local pose before throwing it, and Finish
 * follows after _duration. PoolReset takes the same way back early if the object is reset before
 * that.
 */
#include "game/level/events/blasts/Exploder.h"

#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Reflect.h"
#include "game/level/props/motion/RumbleAnimator.h"

REGISTER_TYPE(Exploder);

void Exploder::Reflect(engine::Type<Exploder>& type) {
    type.Field("_explosionDirection", &Exploder::_explosionDirection).Field("_duration", &Exploder::_duration);
    type.Field("_directionRandomness", &Exploder::_directionRandomness).Field("_showChance", &Exploder::_showChance);
    type.Field("_rotationRandomness", &Exploder::_rotationRandomness);
}

Framework::IPlexaObjectManager& Exploder::ObjectManager() const {
    if (_pool) return *_pool;
    return Framework::PlexaObjectManager::Default();
}

void Exploder::OnFirstFrame() {
    if (_pieces) return;
    _pieces.emplace();
    for (const auto& body : Object().GetComponentsInChildren<engine::RigidBody>()) {
        _pieces->push_back({body, body->Object().LocalPosition(), body->Object().LocalRotation()});
    }
    for (const Piece& piece : *_pieces) Throw(*piece.body);
    CallLater(_duration, engine::Callback<>(this, &Exploder::Finish));
}

void Exploder::Throw(engine::RigidBody& body) const {
    // A _showChance of 0.7 throws about seven pieces in ten; the rest are just hidden until
    // Restore.
    if (engine::Random::Value() > _showChance) return body.Object().SetActive(false);
    body.AddForce(Object().ToWorldDirection(_explosionDirection + RandomWithin(_directionRandomness)),
                  engine::ForceMode::Impulse);
    body.AddTorque(RandomWithin(_rotationRandomness), engine::ForceMode::Impulse);
    // Detached so that the piece no longer moves with this object.
    body.Object().SetParent(nullptr);
}

void Exploder::Restore() {
    for (const Piece& piece : *_pieces) {
        // Skips bodies that no longer exist and a body on this very object, which cannot become
        // its own child.
        if (!piece.body || &piece.body->Object() == &Object()) continue;
        engine::SceneObject& object = piece.body->Object();
        piece.body->SetVelocity({});
        // The parent is set before the pose, because the recorded pose is local.
        object.SetParent(&Object());
        object.SetLocalPose(piece.localPosition, piece.localRotation, object.LocalScale());
        object.SetActive(true);
    }
    Object().SetActive(false);
}

void Exploder::Finish() {
    Restore();
    ObjectManager().Destroy(&Object(), 0);
}

void Exploder::PoolReset(engine::SceneObject&) {
    if (!_pieces) return;
    // Otherwise the pending Finish would remove the object after its reset.
    CancelCalls();
    Restore();
}
