/*
 * Hands trigger contacts on to a list of other objects. The first frame sorts the receivers into
 * those that have the interface and those that get messages by name, and each contact then goes
 * through Forward to both groups.
 */
#include "game/level/events/rules/TriggerForward.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(TriggerForward);

void TriggerForward::Reflect(engine::Type<TriggerForward>& type) {
    type.Field("forwards", &TriggerForward::forwards).Field("_enterMessage", &TriggerForward::_enterMessage);
    type.Field("_stayMessage", &TriggerForward::_stayMessage).Field("_exitMessage", &TriggerForward::_exitMessage);
}

void TriggerForward::OnFirstFrame() {
    for (engine::SceneObject* receiver : forwards) {
        if (!receiver) continue;
        // Asked only once: a receiver that gains the interface later keeps getting messages.
        if (const auto forward = receiver->GetComponent<ITriggerForward>()) {
            _iForwards.push_back(forward);
        } else {
            _mForwards.emplace_back(receiver);
        }
    }
}

void TriggerForward::OnTriggerEnter(Toucher other) {
    Forward(&ITriggerForward::OnForwardTriggerEnter, _enterMessage, other);
}

void TriggerForward::OnTriggerStay(Toucher other) {
    Forward(&ITriggerForward::OnForwardTriggerStay, _stayMessage, other);
}

void TriggerForward::OnTriggerExit(Toucher other) {
    Forward(&ITriggerForward::OnForwardTriggerExit, _exitMessage, other);
}

void TriggerForward::Forward(void (ITriggerForward::*call)(Toucher), const std::string& message, Toucher other) const {
    for (ITriggerForward* receiver : _iForwards) {
        // The references are tested on every call, as a receiver can be gone by then.
        if (receiver) (receiver->*call)(other);
    }
    // An empty name silences only the messages; receivers with the interface have been called by
    // now.
    if (message.empty()) return;
    for (engine::SceneObject* receiver : _mForwards) {
        if (receiver) receiver->SendMessage(message, engine::Ref<engine::Authored>(other));
    }
}
