/*
 * Puts each mission of a region through a trial and reports the failures together at the end.
 * TryEveryMission walks the normal levels and then the special ones; the commands at the bottom
 * supply the trial: winning with a few tries, waiting with or without an alarm, or shooting a
 * bystander. A trial fails by throwing std::runtime_error and passes by returning. Each one arms
 * for the level before starting it, and the waiting and bystander trials begin sniping before they
 * look at the mission.
 */
#include "apps/drive/Command.h"
#include "apps/drive/commands/Campaign.h"
#include "apps/play/Marksman.h"
#include "apps/play/MissionPlay.h"
#include "apps/play/Session.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/events/wanted/WantedPerson.h"
#include "game/mission/LevelController.h"
#include "game/mission/weapon/CharacterShooter.h"
#include "game/people/Person.h"

namespace drive {

void WinWithinAFewTries(Session& session, LevelData& level, KillType zone) {
    constexpr int Tries = 3;
    // The loop has no condition because it ends inside: by the return on a win, or by rethrowing
    // the third loss. Only MissionLost leads to another try, which arms and starts the level
    // afresh; any other exception leaves at once.
    for (int attempt = 1;; ++attempt) {
        ArmFor(level);
        StartLevel(session, level);
        try {
            return WinMission(session, zone);
        } catch (const MissionLost&) {
            if (attempt == Tries) throw;
        }
    }
}

void TryEveryMission(Session& session, const std::string& regionName, const Trial& trial) {
    // The region is reached through one of its levels, so the name must be the prefix of a level's
    // id: "North" looks up "North_Normal_0".
    RegionData& region = *RequireLevel(session, regionName + "_Normal_0").Region();
    std::string failures;
    for (const LevelList* list : {&region.NormalLevels(), &region.SpecialLevels()}) {
        for (const auto& level : *list) {
            try {
                // Only std::runtime_error is noted as a failed mission. A std::invalid_argument is
                // a logic error, not a runtime error, so it passes through and ends the whole run.
                trial(session, *level);
            } catch (const std::runtime_error& error) {
                failures += fmt::format("\n  {} ({}): {}", level->UniqueId(), level->MissionCode(), error.what());
            }
        }
    }
    if (!failures.empty()) throw std::runtime_error("some missions failed:" + failures);
}

namespace {

/// How many missions of the last harm-all had a bystander in sight.
int bystandersShot = 0;

/// After a while, with or without one loud shot into the air, a mission must be lost or still have every living target
/// in the scene.
void WaitAndSee(Session& session, LevelData& level, bool startle) {
    constexpr float WatchSeconds = 70;
    ArmFor(level);
    StartLevel(session, level);
    BeginSniping(session);
    LevelController& mission = *LevelController::Instance();
    // Taken before the wait as the yardstick: a target that later drops out of the list, is null
    // or is inactive makes the count below fall short of it.
    const size_t targets = mission.TargetList().size();
    if (startle) mission.GetPlayer()->NotifyShot();
    const double end = engine::Time::RealNow() + WatchSeconds;
    while (mission.IsSniping() && engine::Time::RealNow() < end) session.RunFrames();
    if (mission.MissionResult() == LevelController::MissionResultState::Win) throw std::runtime_error("it won itself");
    // The win has to be ruled out first, since this return accepts any other end of the mission.
    if (!mission.IsSniping()) return;
    const auto isHere = [](engine::SceneObject* target) { return target && target->IsActiveInHierarchy(); };
    if (static_cast<size_t>(std::ranges::count_if(mission.TargetList(), isHere)) < targets) {
        throw std::runtime_error("a target is gone, but the mission is not lost");
    }
}

/// A bystander shot dead ends the mission as a loss. A mission whose vantage point sees nobody but its targets passes.
void HarmABystander(Session& session, LevelData& level) {
    constexpr float PatienceForOneShotSeconds = 4;
    constexpr int ShotsAtOne = 3;
    ArmFor(level);
    StartLevel(session, level);
    BeginSniping(session);
    LevelController& mission = *LevelController::Instance();
    const auto isTarget = [&](const Person::Person& person) {
        return std::ranges::any_of(mission.TargetList(),
                                   [&](const auto& target) { return target.Get() == &person.Object(); });
    };
    const auto isBystander = [&](const engine::Ref<Person::Person>& person) {
        // A wanted person is nobody's bystander: killing one wins it for the board.
        return person && person->IsAlive() && person->Object().IsActiveInHierarchy() && !isTarget(*person) &&
               !person.As<Wanted::WantedPerson>();
    };
    engine::Ref<Person::Person> victim;
    for (const auto& person : mission.PersonList()) {
        // The conditions are tested anew before every shot, so the loop stops as soon as the
        // person dies or leaves the scene, or the mission ends. If no shot comes off within four
        // seconds, the next person is tried.
        for (int shot = 0; shot < ShotsAtOne && mission.IsSniping() && isBystander(person); ++shot) {
            if (!Marksman(session, person->Object(), KillType::Head).TryShoot(PatienceForOneShotSeconds)) break;
            session.RunSeconds(0.5f);
        }
        // What counts is the death, not the shot: someone who survives all three shots is no
        // victim, and the search moves on.
        if (person && !person->IsAlive()) victim = person;
        if (victim || !mission.IsSniping()) break;
    }
    if (!victim) return fmt::print("  no bystander shot in {}\n", level.MissionCode());
    ++bystandersShot;
    // The mission may take some frames to react to the death, so its end is awaited before the
    // result is read.
    session.RunUntil([&] { return !mission.IsSniping(); }, "a bystander was shot dead, but the mission goes on", 10);
    if (mission.MissionResult() == LevelController::MissionResultState::Win) {
        throw std::runtime_error("a bystander was shot dead, and the mission was won");
    }
}

void StartleAndWait(Session& session, LevelData& level) {
    WaitAndSee(session, level, true);
}
void IdleAndWait(Session& session, LevelData& level) {
    WaitAndSee(session, level, false);
}

const Command WinAll("win-all REGION", "Arm for, play and win each of its story missions and special operations",
                     [](Session& session, const Arguments& arguments) {
                         // A lambda is needed because a Trial is called with two arguments, and
                         // the default for the third parameter is lost when the function itself is
                         // passed.
                         TryEveryMission(session, arguments.Word(0), [](Session& session, LevelData& level) {
                             WinWithinAFewTries(session, level);
                         });
                     });

const Command StartleAll("startle-all REGION",
                         "Raise the alarm in each and wait: none may be left without a way to end",
                         [](Session& session, const Arguments& arguments) {
                             TryEveryMission(session, arguments.Word(0), StartleAndWait);
                         });

const Command IdleAll("idle-all REGION", "Do nothing in each and wait: none may be left without a way to end",
                      [](Session& session, const Arguments& arguments) {
                          TryEveryMission(session, arguments.Word(0), IdleAndWait);
                      });

const Command HarmAll("harm-all REGION", "Shoot a bystander in each: every one that has them must be lost",
                      [](Session& session, const Arguments& arguments) {
                          // The counter outlives the command, so a second harm-all in the same
                          // script would otherwise add to the first. The summary below is reached
                          // only if no mission failed, which is why it can say that each was lost.
                          bystandersShot = 0;
                          TryEveryMission(session, arguments.Word(0), HarmABystander);
                          fmt::print("{}: a bystander was shot dead in {} missions, and each was lost\n",
                                     arguments.Word(0), bystandersShot);
                      });

}  // namespace
}  // namespace drive
