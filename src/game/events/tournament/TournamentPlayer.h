#pragma once

#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "game/app/save/ISaveable.h"

/// The player's tournament record: name, score, points not yet confirmed and head icon.
class TournamentPlayer : public engine::Entity, public Framework::ISaveable {
public:
    NESTED_ENUM(SaveTag, Id, Name, Score, Dirty, Registered, LastSpentEnergyDate, LastGainedEnergyDate,
                TournamentEnergy, NextEnergyDate, UnsyncedEarnedPoints, ScoreIndex, HeadIcon);

    /// Old and new value. Nothing raises it.
    engine::Event<int, int> OnTournamentPlayerEnergyChanged;

    std::string Id;
    int Rank = 0;
    bool Dirty = false;
    bool Registered = false;
    engine::DateTime NextEnergyDate;

    const std::string& Name() const { return _name; }
    /// A new name marks the record dirty.
    void SetName(const std::string& name);
    /// The confirmed score with the points not yet confirmed.
    int Score() const { return _score + _unsyncedEarnedPoints; }
    /// The confirmed score alone.
    void SetScore(int score) { _score = score; }
    int UnsyncedEarnedPoints() const { return _unsyncedEarnedPoints; }
    void SetUnsyncedEarnedPoints(int points) { _unsyncedEarnedPoints = points; }
    std::int64_t ScoreIndex() const { return _scoreIndex; }
    int HeadIconIndex() const { return _headIconIndex; }
    void SetHeadIconIndex(int index) { _headIconIndex = index; }

    /// Confirms the points earned.
    void ConcludeEarnings();

    void Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) override;
    Framework::SaveValue Save(const Framework::SaveDocument& document) override;

private:
    std::string _name;
    int _score = 0;
    int _unsyncedEarnedPoints = 0;
    std::int64_t _scoreIndex = 0;
    int _headIconIndex = 0;
};
