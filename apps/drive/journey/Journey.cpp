/*
 * Drives a whole campaign through the game's own screens until the goal level is won. Each step
 * goes back to the hub, takes the first open level and tries to arm for it; if coins are short it
 * plays a paying job instead, otherwise it plays the level. A lost mission is not repeated on the
 * spot: the next step finds the level still open and arms for it again. Tallies are kept by city
 * and printed at the end, and loops that wait on the screen have a limit, so that a stuck screen
 * becomes an error.
 */
#include "apps/drive/journey/Journey.h"

#include <fmt/format.h>

#include <stdexcept>

#include "apps/drive/journey/Taps.h"
#include "apps/play/MissionPlay.h"
#include "apps/play/ScenePaths.h"
#include "game/app/App.h"
#include "game/content/levels/LevelList.h"
#include "game/content/levels/RegionData.h"
#include "game/mission/LevelController.h"
#include "game/offers/UserAppraiseScoreManager.h"

namespace drive {
namespace journey {

using engine::Ref;

// The user's profile is bound here for the whole journey, so the app must have its user before a
// Journey is made.
Journey::Journey(Session& session, LevelData& goal) : _session(session), _goal(goal), _profile(*App::User()) {}

void Journey::Run() {
    constexpr int MostSteps = 2000;
    _cityStart = Now();
    for (int step = 0; !_goal.IsCompleted(); ++step) {
        // Rounds spent on earning coins count as steps too. A goal that is already won takes no
        // step at all.
        if (step == MostSteps) throw std::runtime_error("the journey does not end");
        ToMenus();
        LevelData& next = NextLevel();
        if (!Arm(next)) {
            EarnCoins(next);
            continue;
        }
        Play(next, false);
    }
    EndCity();
    Report();
    if (UserAppraiseScoreManager::Instance()->BeHasBuyPayment())
        throw std::runtime_error("the journey paid money on the way");
}

// Repetition levels are not looked at, so a goal among them that is still open when the rest is
// won ends in the exception below.
LevelData& Journey::NextLevel() {
    for (const auto& region : _profile.Regions()) {
        if (region->IsEmpty()) continue;
        for (LevelList* list : {&region->NormalLevels(), &region->SpecialLevels()}) {
            if (const auto level = list->FirstNotCompleted()) return *level;
        }
    }
    throw std::runtime_error("every level is won, but not " + _goal.UniqueId());
}

// Closes the account of the present city by the session's clock and starts the next one at the
// same moment. Play calls it before it changes the city, and Run once more for the last city.
void Journey::EndCity() {
    _tallies[_city].days = (Now() - _cityStart).TotalDays();
    _cityStart = Now();
}

void Journey::Report() const {
    for (const auto& [city, tally] : _tallies) {
        fmt::print("journey: {}: {} missions won, {} replays for coins, {} missions lost, {:.1f} days\n",
                   _profile.Regions()[city]->UniqueId(), tally.missions, tally.replays, tally.losses, tally.days);
    }
}

bool Journey::InMenus() const {
    return !LevelController::Instance() && CanTap("Hub/Missions");
}

// Each round makes at most one move towards the hub and then gives the screen a second to change.
// Popups go first, since they can cover the buttons. The next button after a win may open another
// briefing, which a later round leaves.
void Journey::ToMenus() {
    constexpr int MostRounds = 80;
    for (int round = 0; !InMenus(); ++round) {
        if (round == MostRounds) throw std::runtime_error("the hub does not come back; on the screen:" + Touchable());
        ClearPopups(_session);
        if (LevelController::Instance()) {
            // The hub is tested again because clearing the popups may have uncovered it, and going
            // back from there would leave it.
            if (!TapIfThere(_session, "Win/Next") && !TapIfThere(_session, "Lost/Menu")) LeaveBriefing();
        } else if (!CanTap("Hub/Missions")) {
            TapIfThere(_session, "Chrome/Back");
        }
        _session.RunSeconds(1);
    }
}

void Journey::LeaveBriefing() {
    if (!CanTap("Briefing/Start")) return;
    PressBack();
    _session.RunSeconds(1);
    TapIfThere(_session, "Paused/Menu");
}

// With two jobs the turns run 0, 1, 2 and start over: 0 and 1 are the jobs, 2 is the last story
// mission won. The counter has moved on before anything is played, so a lost job is not picked
// twice in a row while there are others.
void Journey::EarnCoins(LevelData& next) {
    const Ref<RegionData> region = _profile.Regions().Top();
    LevelList& jobs = region->RepetitionLevels();
    LevelList& story = region->NormalLevels();
    const int turn = _earnings++ % (jobs.Count() + 1);
    // If the first open story level has index 5, this is the one at index 4; with no open level it
    // is the last of the list. At index 0 nothing is won yet, and the clamp keeps the index valid.
    const Ref<LevelData> lastWon = story.FirstNotCompleted()
                                       ? story[std::max(story.IndexOf(story.FirstNotCompleted().Get()) - 1, 0)]
                                       : story.Last();
    LevelData& job = turn < jobs.Count() ? *jobs[turn] : *lastWon;
    // A story or side mission not yet won is no replay, so the call is made again with the next
    // turn.
    if (!job.IsCompleted() && !job.IsRepetition()) return EarnCoins(next);
    if (!Arm(job))
        throw std::runtime_error("no coins for a weapon that even " + job.UniqueId() + " accepts, before " +
                                 next.UniqueId());
    ++_tallies[_city].replays;
    Play(job, true);
}

void Journey::Play(LevelData& level, bool replay) {
    constexpr int MostLosses = 3;
    // Replays do not change the city, so their count and their time go to the city whose missions
    // they pay for.
    if (!replay && RegionIndex(level) != _city) {
        EndCity();
        _city = RegionIndex(level);
    }
    WaitForEnergy(level);
    Choose(level);
    Tap(_session, "Browser/Start");
    // The special operations of a city are presented before the first of them.
    for (int round = 0; round < 40 && !LevelController::Instance(); ++round) {
        TapIfThere(_session, "SpecOps/Continue");
        _session.RunSeconds(0.5f);
    }
    _session.RunUntil([] { return LevelController::Instance() && LevelController::Instance()->GetHUD(); },
                      "the mission does not load; on the screen:" + Touchable());
    try {
        WinMission(_session);
        fmt::print("journey: won {}{}, {} coins\n", level.UniqueId(), replay ? " again" : "", _profile.SoftCurrency());
        if (!replay) ++_tallies[_city].missions;
    } catch (const MissionLost& lost) {
        // Handlers are tried in order, so a loss is counted here and not reported as a fault by
        // the next one. Losses are kept by level, and when the third comes outside a replay it is
        // thrown on to end the journey.
        fmt::print("journey: lost {} ({}): {}\n", level.UniqueId(), level.MissionCode(), lost.what());
        ++_tallies[_city].losses;
        if (++_losses[&level] == MostLosses && !replay) throw;
    } catch (const std::runtime_error& error) {
        if (!replay)
            throw std::runtime_error(fmt::format("{} ({}): {}", level.UniqueId(), level.MissionCode(), error.what()));
        // A job whose last man never comes into view is given up, as a player would.
        fmt::print("journey: gave up {} ({}): {}\n", level.UniqueId(), level.MissionCode(), error.what());
        Tap(_session, "HUD/Pause");
        Tap(_session, "Paused/Menu");
    }
}

void Journey::WaitForEnergy(LevelData& level) {
    if (_profile.Energy() >= level.EnergyCost()) return;
    // Waits for a full recharge, not just for this level's cost, with a minute to spare so that
    // rounding leaves nothing short.
    _session.Away(_profile.TimeToFullRechargeEnergy() + engine::TimeSpan::FromMinutes(1));
    _session.RunSeconds(1);
    ClearPopups(_session);
}

void Journey::Choose(LevelData& level) {
    constexpr int MostTaps = 40;
    ToMenus();
    Tap(_session, "Hub/Missions");
    _session.RunUntil([] { return FindVisible("Browser/Region/Name"); }, "the map does not open");
    // The map may open with a word on the missions, and may point at the arena.
    ClearPopups(_session);
    VisitArenaIfAsked();
    const int wanted = RegionIndex(level);
    // The selection is read again after each tap. From city 3 to city 1 it takes two taps on the
    // previous button.
    for (int tap = 0; _profile.Regions().IndexOf(_profile.Regions().Selected().Get()) != wanted; ++tap) {
        if (tap == MostTaps) throw std::runtime_error("the map does not show the city of " + level.UniqueId());
        const bool left = _profile.Regions().IndexOf(_profile.Regions().Selected().Get()) > wanted;
        Tap(_session, left ? "Browser/Region/Previous" : "Browser/Region/Next");
        _session.RunSeconds(0.5f);
    }
    // The pin opens one list of the region's levels. Of the repetition levels the first has the
    // main pin and the others share the secondary one; the number buttons then lead to the level
    // itself.
    const char* pin = level.LevelType() == LevelData::Type::Special ? "Special" : "Main";
    if (level.IsRepetition())
        pin = level.Region()->RepetitionLevels().IndexOf(&level) == 0 ? "MainRepetition" : "SecondaryRepetition";
    Tap(_session, level.Region()->AssetName() + "/Anchors/" + pin + "/Pin");
    _session.RunSeconds(0.5f);
    for (int tap = 0; _profile.Regions().SelectedLevel() != &level; ++tap) {
        if (tap == MostTaps) throw std::runtime_error("the browser does not offer " + level.UniqueId());
        const auto& list = *level.Region()->ListOf(&level);
        const bool left = list.IndexOf(_profile.Regions().SelectedLevel().Get()) > list.IndexOf(&level);
        Tap(_session, left ? "Mission/Numbers/Previous" : "Mission/Numbers/Next");
        _session.RunSeconds(0.3f);
    }
}

// Does nothing without the tip on the map. Otherwise it opens the arena, goes back and waits until
// the popup is gone, since Choose goes on tapping the map behind it.
void Journey::VisitArenaIfAsked() {
    if (!FindVisible("Map/Arena/Tip")) return;
    fmt::print("journey: the map points at the arena\n");
    Tap(_session, "Map/Arena");
    _session.RunUntil([] { return FindVisible("PVPReady/Fight"); }, "the arena does not open");
    _session.RunSeconds(1);
    PressBack();
    _session.RunUntil([] { return !FindVisible("Popups/PVPReady"); }, "the arena does not close");
    ClearPopups(_session);
}

}  // namespace journey
}  // namespace drive
