/*
 * Keeps the death and kill tallies; a null killer credits nobody.
 */
#include "game/arena/match/PVPManBase.h"

#include "engine/scene/Reflect.h"

void PVPManBase::Reflect(engine::Type<PVPManBase>& /*type*/) {}

void PVPManBase::Dead(PVPManBase* killer) {
    ++deadNum;
    if (killer) ++killer->killNum;
}
