#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "apps/play/Session.h"
#include "engine/core/Clock.h"
#include "game/content/levels/LevelData.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/WeaponData.h"

namespace drive {
namespace journey {

/// What it took to get through one city.
struct CityTally {
    int missions = 0;
    int replays = 0;
    int losses = 0;
    double days = 0;
};

/// A step of the plan for a weapon: one part, one step up, at that price.
struct PartStep {
    std::string part;
    int coins = 0;
    engine::TimeSpan delivery;
};

/// What the player would do to have a weapon fit for a level.
struct Plan {
    engine::Ref<WeaponData> weapon;
    int coins = 0;
    std::vector<PartStep> steps;
};

/// Plays on from the menus as a player would until a level is won: the next mission of the map, the weapon it needs
/// bought and upgraded with coins earned, contracts when short of them, and waits for energy and deliveries.
class Journey {
public:
    Journey(Session& session, LevelData& goal);
    void Run();

private:
    engine::DateTime Now() const { return _session.Clock().UtcNow(); }

    /// The first level that the campaign holds open: a region's story, then its special operations.
    LevelData& NextLevel();
    int RegionIndex(const LevelData& level) const { return _profile.Regions().IndexOf(level.Region().Get()); }

    void EndCity();
    void Report() const;

    // --- Menus

    bool InMenus() const;

    /// Back to the hub, from a mission's end or from any screen.
    void ToMenus();

    /// A briefing that the next button brought up, for a mission that the journey will choose again from the map.
    void LeaveBriefing();

    // --- Weapons

    /// The cheapest way to a weapon that the level accepts, from what the player has.
    Plan Cheapest(LevelData& level);

    /// Upgrades it on paper, one best step at a time, and puts every part back as it was.
    Plan PlanFor(WeaponData& weapon, LevelData& level);

    /// Buys, equips and upgrades through the menus; false when the coins do not reach.
    bool Arm(LevelData& level);
    void OpenArsenalAt(WeaponData& weapon);

    /// Where to touch the weapon's cell in the arsenal's strip, if it is in view.
    static std::optional<engine::Vector2> CellOf(const WeaponData& weapon);
    void UpgradePart(const PartStep& step);

    // --- Missions

    /// A contract, a side job or the last story mission of the top region, in turn, for the coins that the next
    /// weapon costs. A generated mission that was lost comes back as it was, so the turn goes on after each one.
    void EarnCoins(LevelData& next);

    /// Through the map and the mission; a lost one is left for the next round, which may arm better for it.
    void Play(LevelData& level, bool replay);

    /// Away from the game until the energy has come back.
    void WaitForEnergy(LevelData& level);

    /// On the map: the level's city, then its pin, then the level itself in the browser.
    void Choose(LevelData& level);

    /// Once the arena opens, the map holds the missions back until the player has been to see it.
    void VisitArenaIfAsked();
    Session& _session;
    LevelData& _goal;
    UserSelf::Profile& _profile;
    std::map<int, CityTally> _tallies;
    std::map<const LevelData*, int> _losses;
    int _city = 0;
    int _earnings = 0;
    engine::DateTime _cityStart;
};

}  // namespace journey
}  // namespace drive
