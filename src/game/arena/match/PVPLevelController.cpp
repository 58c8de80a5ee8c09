/*
 * Runs an arena match: it sets up the fighters, keeps the clock, brings the dead back and ranks
 * everybody at the end. OnWake picks a set of spawn points, then places the player and the
 * opponents from it. OnFrame counts the time down and serves the revival timers, until PVPEnd
 * fixes the rank and reports it. Fighters call back into the controller when they die, change
 * target or come into view, and the lists kept here decide who may attack the player and who
 * carries the direction marker.
 */
#include "game/arena/match/PVPLevelController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/app/utils/CollectionUtils.h"
#include "game/app/utils/RandomUtils.h"
#include "game/app/utils/TimeUtils.h"
#include "game/arena/PVPDataManager.h"
#include "game/arena/PVPLevelData.h"
#include "game/arena/PVPVirtualData.h"
#include "game/arena/match/PVPBriefing.h"
#include "game/arena/match/PVPKiller.h"
#include "game/arena/match/PVPPlayer.h"
#include "game/arena/match/PVPPointData.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/WeaponData.h"
#include "game/hud/screens/HUD.h"
#include "game/mission/aim/CameraMovement.h"
#include "game/mission/sight/SightControl.h"
#include "game/mission/weapon/CharacterShooter.h"
#include "game/ui/windows/PanelControl.h"

REGISTER_TYPE(PVPLevelController);

namespace {

// Highest tier the player's health distinguishes; a higher one counts as this one.
constexpr size_t kTemplateCount = 10;

}  // namespace

// Counts first and checks on the next call. With 0.01 s left and a frame of 0.02 s the time
// becomes -0.01 and the call returns; the revival follows one frame later. The timer then removes
// itself from the list, so the caller must hold a reference to it.
void PVPMainBaseRelive::UpdateTime() {
    if (!start) return;
    if (ReliveTime > 0) {
        ReliveTime -= engine::Time::Delta();
        return;
    }
    const auto controller = PVPLevelController::Instance();
    if (!controller) return;
    if (PvpMan) controller->Relive(PvpMan);
    controller->RemoveFromDeadList(this);
}

void PVPLevelController::Reflect(engine::Type<PVPLevelController>& type) {
    type.Base<LevelController>()
        .Field("_allPointDatas", &PVPLevelController::_allPointDatas)
        .Field("_totalTime", &PVPLevelController::_totalTime)
        .Field("useSimplePoint", &PVPLevelController::useSimplePoint);
    // Registered so that they can be called by name.
    type.Method("PVPEnd", &PVPLevelController::PVPEnd).Method("PlayerRelive", &PVPLevelController::PlayerRelive);
}

// The order matters: the spawn points must exist before anyone is placed, and the player takes a
// point before the opponents do.
void PVPLevelController::OnWake() {
    LevelController::OnWake();
    _userInfoList = &PVPDataManager::Instance()->PVPPlayerList;
    const auto level = App::CurrentLevel().As<PVPLevelData>();
    if (!level) throw std::logic_error("an arena controller needs an arena level");
    const std::vector<int>& sets = level->GetRandomInfoList(1);
    const int number = sets.at(Utils::RandomIndex(sets.size()));
    // Set numbers in the level data count from 1, so number 3 selects index 2. A number outside
    // the table throws.
    const auto& set = _allPointDatas.at(static_cast<size_t>(number - 1));
    _points.emplace(set->Points, set->PlayerPoints, useSimplePoint);
    InitPlayer();
    InitKiller();
    _dt = _totalTime;
    if (_hud) ShowClock();
}

std::vector<PVPSpawnPoints::Point> PVPLevelController::GetPlayerPosList() const {
    return _points ? _points->GetPlayerPosList() : std::vector<PVPSpawnPoints::Point>{};
}

// Moves the whole rig, raised by kRigHeight above the point. The point is stored twice:
// _curBornTransform is cleared at death, while _lastBornTransform survives it and is what Relive
// passes on when it asks for the next point.
void PVPLevelController::PlacePlayer(const PVPSpawnPoints::Point& point, bool withFacing) {
    engine::SceneObject& rig = _player->Object();
    rig.SetPosition(point->Position() + engine::Vector3(0, kRigHeight, 0));
    if (withFacing) rig.SetRotation(point->Rotation());
    _pvpPlayer->_curBornTransform = point;
    _pvpPlayer->_lastBornTransform = point;
}

void PVPLevelController::InitPlayer() {
    _pvpPlayer = _player->GetComponent<PVPPlayer>();
    if (!_pvpPlayer) throw std::logic_error("the player rig of an arena has no PVPPlayer");
    // The player enters the list before the opponents, which also decides ties in the ranking.
    _allPVPPlayerList.push_back(_pvpPlayer);
    PlacePlayer(_points->TakeForPlayer(), true);
}

void PVPLevelController::InitKiller() {
    // The opponents' strength follows the best weapon tier the player owns, and the number of
    // templates returned sets the number of opponents.
    const auto templates = PVPVirtualData::Instance()->GetVirtualGamePlayerData(GetHaveGunMaxLv());
    const auto figure = engine::Resources::Load<engine::SceneObject>("PVPMan/PVPMan");
    const auto& records = PVPDataManager::Instance()->PVPPlayerList;
    for (size_t i = 0; i < templates.size(); ++i) {
        const auto man = engine::Instantiate(figure);
        man->SetName("机器人___" + std::to_string(i));
        const auto killer = man->GetComponent<PVPKiller>();
        // A figure without the component is left out before it can use up a spawn point.
        if (!killer) continue;
        const PVPSpawnPoints::Point point = _points->TakeForOpponent();
        // Stored player records are used in order; when there are fewer records than templates,
        // the remaining opponents get a generated one.
        const PVPUser record =
            i < records.size() ? records[i] : PVPVirtualData::Instance()->GetVirtualPlayerData(1, 0).front();
        // Called right after the instantiation, so that the data is there when the opponent's
        // first frame reads it.
        killer->SetInfo(record, templates[i], point);
        _allPVPPlayerList.push_back(killer);
    }
}

// Only owned weapons count; with none the result is 0.
int PVPLevelController::GetHaveGunMaxLv() const {
    int best = 0;
    for (const auto& weapon : App::User()->AllWeapons()) {
        if (weapon->Owned()) best = std::max(best, weapon->MaxTier());
    }
    return best;
}

// Base health of the tier, raised by one percent per weapon upgrade and cut to a whole number.
// Tier 3 reads index 2; with an Hp of 200 there and 50 upgrades the result is 1.5 * 200 = 300.
int PVPLevelController::GetPlayerHp() {
    const auto& templates = PVPVirtualData::Instance()->Templates();
    if (templates.empty()) throw std::logic_error("PVPVirtualData has no strength templates");
    // The tier clamps into the table: no owned weapon, or one above the top tier, still gets a health.
    const size_t index =
        static_cast<size_t>(std::clamp(GetHaveGunMaxLv() - 1, 0, static_cast<int>(kTemplateCount) - 1));
    const auto weapon = PlayerWeapon();
    const float upgrades = weapon ? static_cast<float>(weapon->TotalUpgrades()) : 0.0f;
    // The second limit covers a table with fewer entries than kTemplateCount.
    return static_cast<int>((upgrades * 0.01f + 1.0f) *
                            static_cast<float>(templates.at(std::min(index, templates.size() - 1)).Hp));
}

// Needs a HUD, which both callers check. The time is cut off at zero because _dt drops below it in
// the last frame.
void PVPLevelController::ShowClock() {
    _hud->ShowObjective(engine::Format("{0}{1}", engine::Localization::Get("TimeLeftHud"),
                                       Utils::FormatTimeSecond(std::max(0.0f, _dt), false, true)));
}

void PVPLevelController::OnFrame() {
    // The clock stands still outside the sniping phase.
    if (IsSniping()) {
        _dt -= engine::Time::Delta();
        if (_hud) ShowClock();
    }
    // isEnd keeps the match from ending twice, as _dt stays negative afterwards. The frame that
    // ends the match serves no revival timers.
    if (_dt < 0 && !isEnd) {
        engine::Log::Error("PVP结束");
        PVPEnd();
    } else {
        CheckRelive();
    }
}

// Charges the time spent in the background to the match clock. Paused at 100 s and resumed at 130
// s with 90 s left, the match goes on with 60. If that takes _dt below zero, the next OnFrame ends
// the match. A resume without a preceding pause changes nothing.
void PVPLevelController::OnApplicationPause(bool paused) {
    const float now = static_cast<float>(engine::Time::RealNow());
    if (!paused && _pausedInMatch) _dt -= now - preFocusTime;
    _pausedInMatch = paused;
    preFocusTime = now;
}

// Returns a sorted copy, so the order of the fighters' own list is untouched. The stable sort
// keeps equal scores in list order, which puts the player ahead of opponents with the same score.
std::vector<engine::Ref<PVPManBase>> PVPLevelController::GetSortedList() const {
    std::vector<engine::Ref<PVPManBase>> sorted = _allPVPPlayerList;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->score > b->score; });
    return sorted;
}

void PVPLevelController::PVPEnd() {
    // Set first, since opponents stop acting as soon as IsEnd reports it.
    isEnd = true;
    const auto sorted = GetSortedList();
    // Ranks count from 1. With 10 points for the player and 12, 10 and 7 for the opponents, the
    // player stands at index 1 and is ranked 2.
    myRank = 1 + static_cast<int>(std::find(sorted.begin(), sorted.end(), _pvpPlayer) - sorted.begin());
    PVPDataManager::Instance()->PVPEnd(myRank);
    if (const auto movement = _player->GetCameraMovement()) movement->SetEnabled(false);
}

void PVPLevelController::ShowKillTips(PVPManBase* killer, PVPManBase* killed) {
    if (_hud) _hud->ShowPVPKillDownTip(killer, killed, kKillScore);
}

// Starts the wait for revival and gives the spawn point back, so another fighter can take it
// meanwhile. Clearing the fighter's reference shows that it holds no point until it is placed
// again.
void PVPLevelController::AddToDeadList(PVPManBase* pm) {
    const auto timer = std::make_shared<PVPMainBaseRelive>(pm, kReliveSeconds);
    _points->Free(pm->_curBornTransform);
    pm->_curBornTransform = nullptr;
    _deadList.push_back(timer);
}

void PVPLevelController::RemoveFromDeadList(const PVPMainBaseRelive* pmr) {
    // Compares addresses, so exactly the given timer is removed and not another one for the same
    // fighter.
    const auto found = std::find_if(_deadList.begin(), _deadList.end(), [&](const auto& t) { return t.get() == pmr; });
    if (found == _deadList.end()) {
        engine::Log::Error("没有pmr");
        return;
    }
    _deadList.erase(found);
}

void PVPLevelController::CheckRelive() {
    // A timer that completes leaves the list, so the one after it is served on the next frame.
    for (size_t i = 0; i < _deadList.size(); ++i) {
        // The copied pointer keeps the timer alive while UpdateTime erases its own list entry; a
        // mere reference into the list would become invalid there.
        const std::shared_ptr<PVPMainBaseRelive> timer = _deadList[i];
        timer->UpdateTime();
    }
}

// The player and the opponents take different ways back: the player's point is chosen with regard
// to the last one, and the player's facing is left alone when simple points are in use and
// available.
void PVPLevelController::Relive(PVPManBase* pm) {
    if (pm == _pvpPlayer.Get()) {
        const bool simple = useSimplePoint && !GetPlayerPosList().empty();
        PlacePlayer(_points->TakeForPlayerRelive(_pvpPlayer->_lastBornTransform), !simple);
        _pvpPlayer->Relive();
        return;
    }
    const PVPSpawnPoints::Point point = _points->TakeForOpponent();
    if (!point) return;
    pm->Object().SetPosition(point->Position());
    pm->Object().SetRotation(point->Rotation());
    pm->_curBornTransform = point;
    pm->Relive();
}

bool PVPLevelController::IsPlayerWaitingToRelive() const {
    return std::any_of(_deadList.begin(), _deadList.end(),
                       [&](const auto& timer) { return timer->PvpMan.Get() == _pvpPlayer.Get(); });
}

// Revives the player at once, without waiting for the timer. It does nothing unless the player is
// on the dead list, so a living player is never placed anew.
void PVPLevelController::PlayerRelive() {
    const auto found = std::find_if(_deadList.begin(), _deadList.end(),
                                    [&](const auto& timer) { return timer->PvpMan.Get() == _pvpPlayer.Get(); });
    if (found == _deadList.end()) return;
    // Holds the timer beyond its removal from the list, since the iterator is no longer used after
    // Relive.
    const std::shared_ptr<PVPMainBaseRelive> timer = *found;
    Relive(_pvpPlayer);
    RemoveFromDeadList(timer.get());
}

void PVPLevelController::AddToAttackerList(PVPKiller* pk) {
    if (std::find(_attackerList.begin(), _attackerList.end(), pk) == _attackerList.end()) _attackerList.push_back(pk);
    // A new attacker may be the first one that can carry the marker, so the choice is tried again
    // here.
    ShowKillerDirection(false);
}

void PVPLevelController::RemoveFromAttackerList(PVPKiller* pk) {
    std::erase(_attackerList, engine::Ref<PVPKiller>(pk));
}

// Tells whether there is room for one more attacker; the number itself is not returned. It counts
// living opponents that aim at the player, and once the count equals kMostAttackers the answer is
// false. The cast passes over the player's own entry, which is no PVPKiller.
bool PVPLevelController::GetPlayerAttackerNum() const {
    int count = 0;
    for (const auto& fighter : _allPVPPlayerList) {
        const auto killer = engine::Ref<PVPManBase>(fighter).As<PVPKiller>();
        if (killer && !killer->dead && killer->curTarget() == _pvpPlayer.Get()) ++count;
    }
    return count < kMostAttackers;
}

bool PVPLevelController::IsShowKillerDirection() const {
    return std::any_of(_attackerList.begin(), _attackerList.end(),
                       [](const auto& killer) { return killer && killer->isShowDirection(); });
}

// Gives the marker to one attacker at most. Unless forced, it needs the sight to be active; force
// doesn't lift the rule that nothing happens while an attacker already carries it.
void PVPLevelController::ShowKillerDirection(bool force) {
    const auto sight = _player ? _player->GetSightControl() : nullptr;
    if ((!force && !(sight && sight->Object().IsActiveInHierarchy())) || IsShowKillerDirection()) return;
    // The shuffle makes the choice random among the living attackers with a clear line to the
    // player. If none has one, no marker appears.
    for (const auto& killer : Utils::Shuffle(_attackerList)) {
        if (killer && !killer->dead && killer->TargetTest(_player->Object().Position())) {
            killer->SetIsShowDirection(true);
            return;
        }
    }
}

void PVPLevelController::HideKillerDirection() {
    for (const auto& killer : _attackerList) {
        if (!killer) continue;
        killer->SetIsShowDirection(false);
    }
}

void PVPLevelController::AddToScreenList(PVPKiller* killer) {
    // Opponents report again at each on-screen test, so one already listed must not be added a
    // second time.
    if (std::find(manInScreenList.begin(), manInScreenList.end(), killer) == manInScreenList.end()) {
        manInScreenList.push_back(killer);
    }
}

void PVPLevelController::RemoveFromScreenList(PVPKiller* killer) {
    std::erase(manInScreenList, engine::Ref<PVPManBase>(killer));
}

void PVPLevelController::ShowPlayerHealth() {
    if (_pvpPlayer && _hud) _hud->UpdateUserHp(_pvpPlayer->_curHp, _pvpPlayer->_hp);
}

void PVPLevelController::ShowBriefing() {
    PVPBriefing::Show();
}
