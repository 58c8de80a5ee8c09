#include "game/events/tournament/TournamentManager.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(TournamentManager);
