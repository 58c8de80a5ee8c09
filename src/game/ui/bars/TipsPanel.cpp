/*
 * Registers the tip panel and exposes its text and `SetDestroy` by name.
 */
#include "game/ui/bars/TipsPanel.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(TipsPanel);

void TipsPanel::Reflect(engine::Type<TipsPanel>& type) {
    type.Field("tips", &TipsPanel::tips);
    type.Method("SetDestroy", &TipsPanel::SetDestroy);
}
