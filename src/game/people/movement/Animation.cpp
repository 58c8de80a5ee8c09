/*
 * Hands an object's motion to the clip player on it. While enabled the body is kinematic, so that
 * physics does not work against the clip; disabling stops the clip and gives the body back to
 * physics.
 */
#include "game/people/movement/Animation.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(Person::Animation);

namespace Person {

void Animation::Reflect(engine::Type<Animation>& type) {
    type.Base<Movement>().Field("_animationName", &Animation::_animationName);
    type.Field("_playbackSpeed", &Animation::_playbackSpeed).Field("_wrapMode", &Animation::_wrapMode);
    type.Field("_overrideRotation", &Animation::_overrideRotation).Field("_rotationSpeed", &Animation::_rotationSpeed);
}

void Animation::Enable() {
    Movement::Enable();
    Body().SetKinematic(true);
    engine::ClipPlayer& player = *GetComponent<engine::ClipPlayer>();
    player.Play();
    _lastPosition = Object().Position();

    // Without a state of this name the clip plays on with its own wrap mode and speed.
    engine::ClipPlayer::State* state = player.FindState(_animationName);
    if (!state) return;
    state->wrap = _wrapMode;
    if (_playbackSpeed == 1) return;
    state->speed = _playbackSpeed;
    // A clip played backwards has to begin at its end: at speed -1 a clip 2 long starts at time 2
    // and runs down to 0.
    if (_playbackSpeed != 0) state->time = _playbackSpeed > 0 ? 0 : state->Length();
}

void Animation::Disable() {
    GetComponent<engine::ClipPlayer>()->Stop();
    Body().SetKinematic(false);
}

void Animation::OnLateFrame() {
    if (!_overrideRotation || !GetComponent<engine::ClipPlayer>()->IsPlaying()) return;
    const engine::Vector3 position = Object().Position();
    TurnTowards(Object(), position - std::exchange(_lastPosition, position), _rotationSpeed);
}

}  // namespace Person
