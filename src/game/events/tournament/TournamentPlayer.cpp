/*
 * Keeps the tournament record and turns it into a save object and back. Points are first held as
 * unsynced and are folded into the confirmed score by ConcludeEarnings, while Score() reports the
 * sum of both throughout. Load reads the same tags that Save writes, and Rank is not among them.
 */
#include "game/events/tournament/TournamentPlayer.h"

#include "game/app/save/SaveUtils.h"
#include "game/app/save/SaveValue.h"
#include "game/app/time/AppDateTime.h"

void TournamentPlayer::SetName(const std::string& name) {
    if (name == _name) return;
    _name = name;
    Dirty = true;
}

// With a score of 100, 30 unsynced points and index 4, this leaves 130, 0 and 5. Score() gives 130
// before and after, since the points only move. The index rises even when there were no points.
void TournamentPlayer::ConcludeEarnings() {
    _score += _unsyncedEarnedPoints;
    ++_scoreIndex;
    _unsyncedEarnedPoints = 0;
}

Framework::SaveValue TournamentPlayer::Save(const Framework::SaveDocument&) {
    Framework::SaveObject save;
    save.Set(SaveTag::Id, Id);
    save.Set(SaveTag::Name, _name);
    save.Set(SaveTag::Score, _score);
    save.Set(SaveTag::Dirty, Dirty);
    save.Set(SaveTag::Registered, Registered);
    save.Set(SaveTag::NextEnergyDate, Framework::SaveUtils::SaveDateTime(NextEnergyDate.ToUniversalTime()));
    save.Set(SaveTag::UnsyncedEarnedPoints, _unsyncedEarnedPoints);
    save.Set(SaveTag::ScoreIndex, _scoreIndex);
    save.Set(SaveTag::HeadIcon, _headIconIndex);
    return save;
}

// A tag that is absent leaves its field as it was, so older saves still load. The name is assigned
// directly instead of through SetName, so loading does not mark the record dirty; that flag comes
// from the save.
void TournamentPlayer::Load(const Framework::SaveValue& save, const Framework::SaveDocument&) {
    if (!save.IsObject()) return;
    if (save.Has(SaveTag::Id)) Id = save[SaveTag::Id].ToText();
    if (save.Has(SaveTag::Name)) _name = save[SaveTag::Name].ToText();
    if (save.Has(SaveTag::Score)) _score = save[SaveTag::Score].ToInt();
    if (save.Has(SaveTag::Dirty)) Dirty = save[SaveTag::Dirty].ToBool();
    if (save.Has(SaveTag::Registered)) Registered = save[SaveTag::Registered].ToBool();
    if (save.Has(SaveTag::NextEnergyDate))
        NextEnergyDate = Framework::SaveUtils::LoadDateTime(save[SaveTag::NextEnergyDate], AppDateTime::UtcNow());
    if (save.Has(SaveTag::UnsyncedEarnedPoints)) _unsyncedEarnedPoints = save[SaveTag::UnsyncedEarnedPoints].ToInt();
    if (save.Has(SaveTag::ScoreIndex)) _scoreIndex = save[SaveTag::ScoreIndex].ToLong();
    if (save.Has(SaveTag::HeadIcon)) _headIconIndex = save[SaveTag::HeadIcon].ToInt();
}
