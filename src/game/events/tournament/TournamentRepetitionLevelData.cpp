#include "game/events/tournament/TournamentRepetitionLevelData.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(TournamentRepetitionLevelData);
