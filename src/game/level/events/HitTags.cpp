/*
 * Registers two marker components that carry no data of their own.
 */
#include "game/level/events/HitTags.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(TagHead);
REGISTER_TYPE(TagHeart);
