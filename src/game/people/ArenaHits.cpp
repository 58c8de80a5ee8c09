/*
 * Turns the player's hits into score and opponent reactions in an arena match. The three hit
 * functions look up the victim's `PVPKiller` through `OpponentOf`, which answers null outside a
 * PVP level, so callers need not test the level first. The two scoring functions also need the
 * match controller's `PVPPlayer`, and change nothing without one.
 */
#include "game/people/ArenaHits.h"

#include "game/app/App.h"
#include "game/arena/match/PVPKiller.h"
#include "game/arena/match/PVPLevelController.h"
#include "game/arena/match/PVPPlayer.h"
#include "game/content/levels/LevelData.h"
#include "game/people/Person.h"

namespace ArenaHits {
namespace {

engine::Ref<PVPKiller> OpponentOf(const Person::Person& victim) {
    return IsArenaLevel() ? victim.GetComponent<PVPKiller>() : nullptr;
}

engine::Ref<PVPPlayer> ArenaPlayer() {
    const auto match = PVPLevelController::Instance();
    return match ? match->_pvpPlayer : nullptr;
}

// A head or heart hit is worth 2 points and is also counted by itself; a body hit is worth 1.
void Credit(PVPPlayer& player, KillType type) {
    player.AddScore(type == KillType::Body ? 1 : 2);
    if (type == KillType::Head) ++player.headShotNum;
    if (type == KillType::Heart) ++player.heartShotNum;
}

}  // namespace

bool IsArenaLevel() {
    const auto level = App::CurrentLevel();
    return level && level->LevelType() == LevelData::Type::PVP;
}

void ShowDamage(const Person::Person& victim, float damage, KillType type) {
    // The fraction is dropped: 37.9 is shown as 37.
    if (const auto opponent = OpponentOf(victim)) opponent->ShowBlood(engine::TruncateToInt(damage), type);
}

void ScoreWound(const Person::Person& victim, KillType type) {
    const auto opponent = OpponentOf(victim);
    if (!opponent || !ArenaPlayer()) return;
    Credit(*ArenaPlayer(), type);
    PVPLevelController::Instance()->OnScoreChange();
    opponent->ShowName();
    opponent->SetStrikeBack();
}

void ScoreKill(const Person::Person& victim, KillType type) {
    const auto opponent = OpponentOf(victim);
    if (!opponent || !ArenaPlayer()) return;
    Credit(*ArenaPlayer(), type);
    opponent->Dead(ArenaPlayer());
    opponent->ShowName();
}

}  // namespace ArenaHits
