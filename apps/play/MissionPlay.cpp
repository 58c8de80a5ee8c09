/*
 * Takes a level from an unprepared profile to a won mission. The steps build on each other:
 * RequireLevel waits for the game and finds the level, ArmFor opens the regions up to it and picks
 * a weapon, StartLevel loads it as far as the briefing, and WinMission passes through BeginSniping
 * and BeginMission before it shoots. Each attempt at a mark uses a new Marksman. Waiting is done
 * by running the session, and a step that cannot go on throws with the reason.
 */
#include "apps/play/MissionPlay.h"

#include "apps/play/Marksman.h"
#include "apps/play/Session.h"
#include "engine/input/InputDevice.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/hud/screens/ScreenManager.h"
#include "game/level/events/Hitable.h"
#include "game/mission/LevelController.h"
#include "game/mission/aim/CameraMovement.h"
#include "game/mission/weapon/CharacterShooter.h"

namespace drive {
namespace {

/// No weapon can be chosen before these are won.
constexpr int TutorialMissions = 3;
constexpr float LongestMissionSeconds = 180;
/// What a practised player takes between one shot and starting on the next.
constexpr float ReactionSeconds = 0.6f;
// Kept short, so that a zone hidden behind cover costs little time before the other one is tried.
constexpr float PatienceForOneZoneSeconds = 1;
constexpr float FullZoomNotches = 8;

void Press(Session& session, engine::Key key) {
    engine::InputDevice::Current().PressKey(key);
    engine::InputDevice::Current().ReleaseKey(key);
    session.RunSeconds(0.3f);
}

// Raises one part by one step at a time, asking again after each step which part helps most, and
// stops as soon as the level's needs are met.
void UpgradeUntilEnough(WeaponData& weapon, LevelData& level) {
    weapon.ResetParts();
    while (!level.IsWeaponEnough(weapon.UpgradedParams())) {
        const std::string part = weapon.GetBestPartUpgrade(level.WeaponRequirements())->PartName();
        // When the part that helps most cannot go higher, the loop would never end, so everything
        // is raised to the top. ArmFor passes in only weapons whose maxed parameters are enough,
        // so the result still meets the level's needs.
        if (weapon.Upgrades().IsMaxedOut(part)) return weapon.MaximizeUpgrades();
        weapon.Upgrades().Set(part, weapon.Upgrades()[part] + 1);
    }
}

/// A prop that the mission wants shot, or else the first target.
engine::Ref<engine::SceneObject> NextMark() {
    const LevelController& mission = *LevelController::Instance();
    for (const auto& prop : mission.HitableList()) {
        // Entries can be gone, destroyed or switched off while the list still holds them.
        if (!prop || prop->Destroyed() || !prop->Object().IsActiveInHierarchy()) continue;
        if (prop->Object().Name() == "Weakness" || prop->Object().Name() == "Clay") return prop->Object();
    }
    for (const auto& target : mission.TargetList()) {
        if (target && target->IsActiveInHierarchy()) return target;
    }
    // Null means that nothing can be shot at just now, not that the mission is over.
    return nullptr;
}

}  // namespace

bool Suits(WeaponData& weapon, LevelData& level) {
    const bool isKind = level.AllowedWeaponCategories().empty()
                            ? weapon.WeaponCategory() == WeaponCategory::SniperRifle
                            : !level.HasRecommendedWeaponCategory(weapon.WeaponCategory());
    // The maxed parameters count here, not the present ones, because ArmFor upgrades the weapon
    // only after it has been chosen.
    return isKind && weapon.SoftCurrencyCost() && !weapon.LockedByTier() && level.IsWeaponEnough(weapon.MaxedParams());
}

LevelData& RequireLevel(Session& session, const std::string& uniqueId) {
    session.RunUntil([] { return App::IsValid() && App::State() != App::AppState::Main && !App::ChangingScene(); },
                     "the game did not start");
    const engine::Ref<LevelData> level = App::User()->Regions().FindUniqueIdLevel(uniqueId);
    if (!level) throw std::invalid_argument("there is no level " + uniqueId);
    return *level;
}

// Changes the profile directly instead of playing up to the level, so it belongs before
// StartLevel.
void ArmFor(LevelData& level) {
    UserSelf::Profile& profile = *App::User();
    for (int lesson = 0; lesson < TutorialMissions; ++lesson)
        profile.Regions()[0]->NormalLevels()[lesson]->SetIsCompleted(true);
    // Regions open one after the other, each from the one before. With the top region at 2 and the
    // level in region 5, this runs three times.
    while (profile.Regions().Top()->Number() < level.Region()->Number())
        profile.Regions().UnlockNextRegion(profile.Regions().Top());
    profile.SetEnergy(profile.MaxEnergy());

    // The first weapon that suits is taken, in the profile's own order, even if a later one would
    // be better.
    for (const auto& weapon : profile.AllWeapons()) {
        if (!Suits(*weapon, level)) continue;
        weapon->SetAmount(1);
        UpgradeUntilEnough(*weapon, level);
        return profile.SetSelectedWeapon(weapon);
    }
    throw std::runtime_error("no weapon that coins can buy meets the needs of " + level.UniqueId());
}

void StartLevel(Session& session, LevelData& level) {
    // This reference turns null once the old mission is destroyed. The wait below needs that, or
    // it could take the mission being left for the new one. With no mission before, it is null
    // from the start.
    const engine::Ref<LevelController> previous = LevelController::Instance();
    App::User()->Regions().SetSelectedLevel(level);
    App::PlayLevel(level);
    session.RunUntil([&] { return !previous && LevelController::Instance() && LevelController::Instance()->GetHUD(); },
                     "the mission did not reach its briefing");
}

void BeginMission(Session& session) {
    constexpr int MostPresses = 40;
    const LevelController& mission = *LevelController::Instance();
    const auto isHeldUp = [&] {
        return mission.State() == LevelController::LevelState::Briefing || engine::Time::Scale() == 0 ||
               mission.GetScreenManager()->ShowingPopups();
    };
    // A lesson waits for the key of its powerup, and lets no other through.
    static constexpr engine::Key Keys[] = {engine::Key::Return, engine::Key::Digit1, engine::Key::Digit2,
                                           engine::Key::Digit3};
    for (int press = 0; isHeldUp(); ++press) {
        // Forty presses are ten rounds through all four keys, about 12 seconds in all.
        if (press == MostPresses) throw std::runtime_error("the mission does not begin");
        // While sniping, presses 0 to 3 send Return, 1, 2 and 3, and press 4 starts again with
        // Return. Before that only Return is sent.
        Press(session, Keys[mission.IsSniping() ? press % std::size(Keys) : 0]);
    }
}

void BeginSniping(Session& session) {
    BeginMission(session);
    const LevelController& mission = *LevelController::Instance();
    session.RunUntil(
        [&] {
            // The condition itself turns the wheel, so the zoom is asked for again at each check
            // until the scope is up.
            engine::InputDevice::Current().TurnWheel(FullZoomNotches);
            // A mission that is over by now also ends the wait, and WinMission then goes straight
            // to the result.
            return mission.GetPlayer()->GetCameraMovement()->IsAiming() || !mission.IsSniping();
        },
        "the scope does not come up");
    session.RunSeconds(ReactionSeconds);
}

void WinMission(Session& session, KillType zone) {
    BeginSniping(session);
    const LevelController& mission = *LevelController::Instance();
    const double deadline = engine::Time::RealNow() + LongestMissionSeconds;
    // Head and heart both fall back to the body, and the body falls back to the head.
    const KillType otherZone = zone == KillType::Body ? KillType::Head : KillType::Body;
    for (bool atFirstZone = true; mission.IsSniping();) {
        // Tested only between attempts, so the last attempt can run a little past the deadline.
        if (engine::Time::RealNow() > deadline) {
            // Where the player stands and where those still to take are, to tell a hidden one from a missed one.
            const auto at = [](const engine::Vector3& p) {
                return fmt::format("({:.1f}, {:.1f}, {:.1f})", p.x, p.y, p.z);
            };
            std::string left;
            for (const auto& target : mission.TargetList()) {
                if (target && target->IsActiveInHierarchy())
                    left += fmt::format(", {} at {}", target->Path(), at(target->Position()));
            }
            throw std::runtime_error(fmt::format("the mission is neither won nor lost; the player is at {}{}",
                                                 at(mission.GetPlayer()->Object().Position()), left));
        }
        // Chosen anew on each turn, since the last mark may have fallen or left. With no mark, no
        // Marksman is built and the turn counts as not fired.
        const engine::Ref<engine::SceneObject> mark = NextMark();
        const bool fired =
            mark && Marksman(session, *mark, atFirstZone ? zone : otherZone).TryShoot(PatienceForOneZoneSeconds);
        // Without a shot one frame still has to run, or a turn without a mark would leave the game
        // standing still.
        fired ? session.RunSeconds(ReactionSeconds) : session.RunFrames();
        // A new mark starts with the wanted zone, while the same mark gets the other zone next.
        // One that stays up is tried at head, body, head, body when the head is wanted.
        atFirstZone = NextMark() != mark || !atFirstZone;
    }
    // Sniping can stop before the state reaches Ended, and the result is read only after that.
    session.RunUntil([&] { return mission.State() == LevelController::LevelState::Ended; }, "the mission does not end");
    if (mission.MissionResult() != LevelController::MissionResultState::Win) {
        // A loss has an exception type of its own, which tells it from the runtime_error of a
        // mission that got stuck.
        throw MissionLost(fmt::format("the mission was lost after {:.1f} s", mission.Timer()));
    }
}

}  // namespace drive
