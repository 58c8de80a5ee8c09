#pragma once

#include <string>

#include "game/events/generated/RepetitionLevelData.h"

/// A level of the tournament: a repeatable level with a description, whose weapon needs only recommend an upgrade.
class TournamentRepetitionLevelData : public RepetitionLevelData {
public:
    static void Reflect(engine::Type<TournamentRepetitionLevelData>& type);

    const std::string& LevelDesc() const { return _levelDescription; }
    bool RequirementsBlockProgress() override { return false; }

private:
    std::string _levelDescription;
};
