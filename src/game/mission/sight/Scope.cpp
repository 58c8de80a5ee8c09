/*
 * Registers Scope and exposes its eye point as the field _scopeTarget.
 */
#include "game/mission/sight/Scope.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(Scope);

void Scope::Reflect(engine::Type<Scope>& type) {
    type.Field("_scopeTarget", &Scope::_scopeTarget);
}
