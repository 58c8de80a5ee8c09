/*
 * Turns recent fails of a mission into slower paths and later scripted shots. PersonTarget asks
 * whether help is offered, takes the counted fails, makes a factor of them and hands it to
 * SlowDown, which changes the object's components in place.
 */
#include "game/people/RetryHelp.h"

#include <algorithm>

#include "game/app/App.h"
#include "game/content/levels/RegionData.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/WeaponData.h"
#include "game/level/movers/FlyPath.h"
#include "game/mission/LevelController.h"
#include "game/people/armed/Killer.h"
#include "game/people/movement/FollowPath.h"

namespace RetryHelp {
namespace {

// A list, not a range: regions 1 and 2 are not eased.
constexpr std::array EasedRegions{0, 3};
/// The timing of these missions is their point.
constexpr std::array UneasedCodeFragments{"Brief", "Helicopter", "TimeCrisis", "ConcealedWeapon1"};

}  // namespace

bool IsWeaponAdequate() {
    const auto weapon = App::User()->SelectedWeapon();
    const auto level = LevelController::GetLevelData();
    return weapon && level && !level->HasRecommendedWeaponParams(weapon->UpgradedParams());
}

bool IsOffered() {
    return IsWeaponAdequate() && App::DynamicDifficultyEnabled();
}

// No value means that the mission is left alone, which differs from 0 fails. With a limit of 5,
// seven recent fails count as 5.
std::optional<int> CountedFails(int maxRetries) {
    LevelData& level = *LevelController::GetLevelData();
    if (!level.Region() || std::ranges::count(EasedRegions, level.Region()->Number()) == 0) return std::nullopt;
    const std::string code = level.MissionCode();
    if (std::ranges::any_of(UneasedCodeFragments,
                            [&](const char* fragment) { return code.find(fragment) != code.npos; })) {
        return std::nullopt;
    }
    return std::min(level.NumberOfRecentFails(), maxRetries);
}

// Dividing the times by the factor keeps shots and movement in step. At 0.85, a speed of 2 becomes
// 1.7 and a trigger time of 17 s becomes 20 s, so the path has covered 34 units at the shot either
// way. A trigger time of 0 stays 0 and still means never. The factor must be above 0.
void SlowDown(const engine::SceneObject& object, float factor) {
    if (const auto path = object.GetComponent<Person::FollowPath>()) path->SetSpeed(path->MoveSpeed() * factor);
    if (const auto path = object.GetComponent<Mission::FlyPath>()) path->SetSpeed(path->MoveSpeed() * factor);
    if (const auto killer = object.GetComponent<Person::Killer>()) {
        for (Person::Killer::KillAction& action : killer->KillActions()) {
            action.TriggerTime /= factor;
            action.TriggerDelay /= factor;
        }
    }
}

}  // namespace RetryHelp
