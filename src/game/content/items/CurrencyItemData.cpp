/*
 * Registers CurrencyItemData with the reflection system; it adds no fields.
 */
#include "game/content/items/CurrencyItemData.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(CurrencyItemData);
