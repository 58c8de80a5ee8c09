/*
 * Ends an object's life or activity after a delay, through a scheduled call in one component and a
 * per-frame count in the other.
 */
#include "game/level/events/timers/TimedDestroy.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(TimedDestroy);
REGISTER_TYPE(DestroyObj);

void TimedDestroy::Reflect(engine::Type<TimedDestroy>& type) {
    type.Field("_time", &TimedDestroy::_time).Field("_deactivate", &TimedDestroy::_deactivate);
}

void TimedDestroy::OnEnable() {
    // Disabling cancels this call, so enabling again waits the whole time anew.
    CallLater(_time, engine::Callback<>(this, &TimedDestroy::Expire));
}

void TimedDestroy::Expire() {
    if (_deactivate) return Object().SetActive(false);
    engine::Destroy(&Object());
}

void DestroyObj::Reflect(engine::Type<DestroyObj>& type) {
    type.Field("timer", &DestroyObj::timer);
}

void DestroyObj::OnFrame() {
    timer -= engine::Time::Delta();
    if (timer <= 0) engine::Destroy(&Object());
}
