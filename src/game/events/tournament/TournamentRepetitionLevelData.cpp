/*
 * Registers the tournament level type and adds its description to the fields reflected by the
 * repeatable level it derives from.
 */
#include "game/events/tournament/TournamentRepetitionLevelData.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(TournamentRepetitionLevelData);

void TournamentRepetitionLevelData::Reflect(engine::Type<TournamentRepetitionLevelData>& type) {
    type.Base<RepetitionLevelData>().Field("_levelDescription", &TournamentRepetitionLevelData::_levelDescription);
}
