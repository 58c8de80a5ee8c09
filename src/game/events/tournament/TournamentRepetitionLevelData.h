#pragma once

#include "game/events/generated/RepetitionLevelData.h"

/// A level of the tournament.
// TODO(#14)
class TournamentRepetitionLevelData : public RepetitionLevelData {
public:
    bool RequirementsBlockProgress() override { return false; }
};
