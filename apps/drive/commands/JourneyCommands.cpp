#include <fmt/format.h>

#include "apps/drive/Command.h"
#include "apps/play/MissionPlay.h"
#include "apps/play/ScenePaths.h"
#include "apps/play/Session.h"
#include "engine/core/Enum.h"
#include "engine/input/InputDevice.h"
#include "game/app/App.h"
#include "game/content/levels/LevelList.h"
#include "game/content/levels/RegionData.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/UpgradablePart.h"
#include "game/content/weapons/WeaponData.h"
#include "game/mission/LevelController.h"
#include "game/offers/UserAppraiseScoreManager.h"

namespace drive {
namespace journey {
namespace {

using engine::Ref;
using engine::SceneObject;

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
    Ref<WeaponData> weapon;
    int coins = 0;
    std::vector<PartStep> steps;
};

void TouchAt(Session& session, engine::Vector2 point) {
    engine::InputDevice::Current().BeginTouch(Session::Finger, point);
    engine::InputDevice::Current().EndTouch(Session::Finger);
    session.RunFrames(3);
}

bool TapIfThere(Session& session, const std::string& path) {
    const Ref<SceneObject> object = FindVisible(path);
    if (!object) return false;
    const auto point = TouchPointOf(*object);
    if (!point) return false;
    TouchAt(session, *point);
    return true;
}

bool CanTap(const std::string& path) {
    const Ref<SceneObject> object = FindVisible(path);
    return object && TouchPointOf(*object);
}

/// What the player could touch now, for a message that says where the journey got stuck.
std::string Touchable() {
    std::string listing;
    for (const auto& root : SceneObject::Roots()) {
        root->ForEachInTree([&](SceneObject& object) {
            if (object.Name().empty() || !IsVisible(object) || !TouchPointOf(object)) return;
            if (const SceneObject* parent = object.Parent(); parent && TouchPointOf(*parent)) return;
            listing += "\n  " + object.Path();
        });
    }
    return listing;
}

void Tap(Session& session, const std::string& path, float seconds = Session::PatienceSeconds) {
    try {
        session.RunUntil([&] { return CanTap(path); }, path + " cannot be tapped", seconds);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string(error.what()) + "; on the screen:" + Touchable());
    }
    TapIfThere(session, path);
}

/// The buttons that close a popup without spending anything, most welcome first.
constexpr const char* DismissingButtons[] = {"Collect", "Equip", "Tap", "Skip", "Close", "Cancel", "Decline", "Ok"};

/// Taps the most welcome of the buttons that would close a popup; false when none can be tapped.
bool TapAwayAPopup(Session& session) {
    std::optional<engine::Vector2> best;
    size_t bestRank = std::size(DismissingButtons);
    for (const auto& root : SceneObject::Roots()) {
        root->ForEachInTree([&](SceneObject& object) {
            const auto rank = std::ranges::find(DismissingButtons, object.Name()) - std::begin(DismissingButtons);
            if (static_cast<size_t>(rank) >= bestRank || object.Path().find("/Popups/") == std::string::npos) return;
            if (!IsVisible(object)) return;
            if (const auto point = TouchPointOf(object)) {
                best = point;
                bestRank = rank;
            }
        });
    }
    if (best) {
        TouchAt(session, *best);
        return true;
    }
    // An offer without a close button of its own goes away with the back key.
    bool offer = false;
    for (const auto& root : SceneObject::Roots()) {
        root->ForEachInTree([&](SceneObject& object) {
            const SceneObject* parent = object.Parent();
            if (offer || !parent || parent->Name() != "Popups" || !IsVisible(object)) return;
            offer = TouchPointOf(object).has_value();
        });
    }
    if (!offer) return false;
    engine::InputDevice::Current().PressKey(engine::Key::Escape);
    engine::InputDevice::Current().ReleaseKey(engine::Key::Escape);
    session.RunFrames(3);
    return true;
}

/// Lets popups come, and taps them away until none has come for a while.
void ClearPopups(Session& session) {
    constexpr int QuietRounds = 3;
    constexpr int MostRounds = 60;
    for (int round = 0, quiet = 0; quiet < QuietRounds; ++round) {
        if (round == MostRounds) throw std::runtime_error("popups keep coming");
        session.RunSeconds(0.5f);
        quiet = TapAwayAPopup(session) ? 0 : quiet + 1;
    }
}

class Journey {
public:
    Journey(Session& session, LevelData& goal) : _session(session), _goal(goal), _profile(*App::User()) {}

    void Run() {
        constexpr int MostSteps = 2000;
        _cityStart = Now();
        for (int step = 0; !_goal.IsCompleted(); ++step) {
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

private:
    engine::DateTime Now() const { return _session.Clock().UtcNow(); }

    /// The first level that the campaign holds open: a region's story, then its special operations.
    LevelData& NextLevel() {
        for (const auto& region : _profile.Regions()) {
            if (region->IsEmpty()) continue;
            for (LevelList* list : {&region->NormalLevels(), &region->SpecialLevels()}) {
                if (const auto level = list->FirstNotCompleted()) return *level;
            }
        }
        throw std::runtime_error("every level is won, but not " + _goal.UniqueId());
    }

    int RegionIndex(const LevelData& level) const { return _profile.Regions().IndexOf(level.Region().Get()); }

    void EndCity() {
        _tallies[_city].days = (Now() - _cityStart).TotalDays();
        _cityStart = Now();
    }

    void Report() const {
        for (const auto& [city, tally] : _tallies) {
            fmt::print("journey: {}: {} missions won, {} replays for coins, {} missions lost, {:.1f} days\n",
                       _profile.Regions()[city]->UniqueId(), tally.missions, tally.replays, tally.losses, tally.days);
        }
    }

    // --- Menus

    bool InMenus() const { return !LevelController::Instance() && CanTap("Hub/Missions"); }

    /// Back to the hub, from a mission's end or from any screen.
    void ToMenus() {
        constexpr int MostRounds = 80;
        for (int round = 0; !InMenus(); ++round) {
            if (round == MostRounds)
                throw std::runtime_error("the hub does not come back; on the screen:" + Touchable());
            ClearPopups(_session);
            if (LevelController::Instance()) {
                if (!TapIfThere(_session, "Win/Next") && !TapIfThere(_session, "Lost/Menu")) LeaveBriefing();
            } else if (!CanTap("Hub/Missions")) {
                TapIfThere(_session, "Chrome/Back");
            }
            _session.RunSeconds(1);
        }
    }

    /// A briefing that the next button brought up, for a mission that the journey will choose again from the map.
    void LeaveBriefing() {
        if (!CanTap("Briefing/Start")) return;
        engine::InputDevice::Current().PressKey(engine::Key::Escape);
        engine::InputDevice::Current().ReleaseKey(engine::Key::Escape);
        _session.RunSeconds(1);
        TapIfThere(_session, "Paused/Menu");
    }

    // --- Weapons

    /// The cheapest way to a weapon that the level accepts, from what the player has.
    Plan Cheapest(LevelData& level) {
        Plan best;
        best.coins = std::numeric_limits<int>::max();
        for (const auto& weapon : _profile.AllWeapons()) {
            if (!Suits(*weapon, level)) continue;
            Plan plan = PlanFor(*weapon, level);
            if (plan.coins < best.coins) best = std::move(plan);
        }
        if (!best.weapon)
            throw std::runtime_error("no weapon that coins can buy meets the needs of " + level.UniqueId());
        return best;
    }

    /// Upgrades it on paper, one best step at a time, and puts every part back as it was.
    Plan PlanFor(WeaponData& weapon, LevelData& level) {
        Plan plan{weapon, weapon.Owned() ? 0 : weapon.SoftCurrencyCost().value_or(0), {}};
        std::vector<std::pair<std::string, int>> before;
        for (const auto& part : weapon.PartsUpgrades())
            before.emplace_back(part->PartName(), weapon.Upgrades()[part->PartName()]);
        while (!level.IsWeaponEnough(weapon.UpgradedParams())) {
            const Ref<UpgradablePart> part = weapon.GetBestPartUpgrade(level.WeaponRequirements());
            const WeaponUpgrade* upgrade = part ? part->NextUpgrade() : nullptr;
            if (!upgrade) break;
            plan.steps.push_back({part->PartName(), upgrade->SoftCurrencyCost().value_or(0), upgrade->DeliveryTime()});
            plan.coins += plan.steps.back().coins;
            weapon.Upgrades().Set(part->PartName(), weapon.Upgrades()[part->PartName()] + 1);
        }
        for (const auto& [part, steps] : before) weapon.Upgrades().Set(part, steps);
        return plan;
    }

    /// Buys, equips and upgrades through the menus; false when the coins do not reach.
    bool Arm(LevelData& level) {
        const Ref<WeaponData> selected = _profile.SelectedWeapon();
        if (selected && Suits(*selected, level) && level.IsWeaponEnough(selected->UpgradedParams())) return true;
        const Plan plan = Cheapest(level);
        fmt::print("journey: for {}, {} and {} part steps, {} coins of {}\n", level.UniqueId(), plan.weapon->UniqueId(),
                   plan.steps.size(), plan.coins, _profile.SoftCurrency());
        if (plan.coins > _profile.SoftCurrency()) return false;
        OpenArsenalAt(*plan.weapon);
        if (!plan.weapon->Owned()) {
            Tap(_session, "Arsenal/Actions/BuyArea/Buy/Ways/Soft");
            Tap(_session, "Confirmation/Soft");
            Tap(_session, "WeaponThanks/Equip");
            _session.RunUntil([&] { return !FindVisible("WeaponThanks"); }, "the weapon is not equipped");
        } else if (_profile.SelectedWeapon() != plan.weapon) {
            Tap(_session, "Arsenal/Actions/Equip");
        }
        if (_profile.SelectedWeapon() != plan.weapon)
            throw std::runtime_error("the arsenal did not equip " + plan.weapon->UniqueId());
        ToMenus();
        for (const PartStep& step : plan.steps) UpgradePart(step);
        if (!level.IsWeaponEnough(_profile.SelectedWeapon()->UpgradedParams())) {
            throw std::runtime_error("the upgrades did not make the weapon good enough for " + level.UniqueId());
        }
        return true;
    }

    void OpenArsenalAt(WeaponData& weapon) {
        constexpr int MostScrolls = 12;
        Tap(_session, "Hub/Places/Row/Arsenal");
        Tap(_session, "ArsenalCategories/Page/Cards/" + engine::EnumName(weapon.WeaponCategory()));
        _session.RunSeconds(1);
        for (int scroll = 0;; ++scroll) {
            ClearPopups(_session);
            if (const auto cell = CellOf(weapon)) {
                TouchAt(_session, *cell);
                _session.RunSeconds(0.5f);
                return;
            }
            if (scroll == MostScrolls) throw std::runtime_error("the arsenal does not show " + weapon.UniqueId());
            _session.Drag(RequireTouchPoint("Arsenal/Strip/List"),
                          RequireTouchPoint("Arsenal/Strip/List") + engine::Vector2(-250, 0), 0.3f);
            _session.RunSeconds(0.5f);
        }
    }

    /// Where to touch the weapon's cell in the arsenal's strip, if it is in view.
    static std::optional<engine::Vector2> CellOf(const WeaponData& weapon) {
        std::optional<engine::Vector2> found;
        const std::string title = weapon.Title();
        for (const auto& root : SceneObject::Roots()) {
            root->ForEachInTree([&](SceneObject& object) {
                if (found || !object.Name().starts_with("WeaponCell") || !IsVisible(object)) return;
                for (const char* label : {"Name", "PlainName"}) {
                    const SceneObject* name = object.FindChild(label);
                    if (name && IsVisible(*name) && TextOf(*name) == title) found = TouchPointOf(object);
                }
            });
        }
        return found;
    }

    void UpgradePart(const PartStep& step) {
        WeaponData& weapon = *_profile.SelectedWeapon();
        const int was = weapon.Upgrades()[step.part];
        fmt::print("journey: {} of {} to step {}\n", step.part, weapon.UniqueId(), was + 1);
        Tap(_session, "Hub/Places/Row/Upgrades");
        // Coming back to the upgrades now and then brings an offer first.
        ClearPopups(_session);
        Tap(_session, "Parts/" + step.part);
        _session.RunSeconds(0.5f);
        Tap(_session, "Upgrades/Buy/Soft");
        _session.RunSeconds(0.5f);
        // A part that takes time to make says so first.
        // A popup takes no answer during its first moments.
        for (int round = 0; round < 40 && !CanTap("Confirmation/Soft"); ++round) {
            TapIfThere(_session, "Popups/Dialog/Ok");
            _session.RunSeconds(0.5f);
        }
        Tap(_session, "Confirmation/Soft");
        _session.RunSeconds(0.5f);
        if (weapon.Upgrades()[step.part] == was) {
            // Waits for the delivery as a player would: away from the game, then back to collect it.
            _session.Away(step.delivery + engine::TimeSpan::FromMinutes(1));
            _session.RunSeconds(1);
            ClearPopups(_session);
            Tap(_session, "Parts/" + step.part);
            _session.RunSeconds(1);
            Tap(_session, "Upgrades/Buy/Ways/Delivery");
            _session.RunSeconds(0.5f);
        }
        if (weapon.Upgrades()[step.part] != was + 1) throw std::runtime_error("the " + step.part + " was not upgraded");
        ToMenus();
    }

    // --- Missions

    /// A contract, a side job or the last story mission of the top region, in turn, for the coins that the next
    /// weapon costs. A generated mission that was lost comes back as it was, so the turn goes on after each one.
    void EarnCoins(LevelData& next) {
        const Ref<RegionData> region = _profile.Regions().Top();
        LevelList& jobs = region->RepetitionLevels();
        LevelList& story = region->NormalLevels();
        const int turn = _earnings++ % (jobs.Count() + 1);
        const Ref<LevelData> lastWon = story.FirstNotCompleted()
                                           ? story[std::max(story.IndexOf(story.FirstNotCompleted().Get()) - 1, 0)]
                                           : story.Last();
        LevelData& job = turn < jobs.Count() ? *jobs[turn] : *lastWon;
        if (!job.IsCompleted() && !job.IsRepetition()) return EarnCoins(next);
        if (!Arm(job))
            throw std::runtime_error("no coins for a weapon that even " + job.UniqueId() + " accepts, before " +
                                     next.UniqueId());
        ++_tallies[_city].replays;
        Play(job, true);
    }

    /// Through the map and the mission; a lost one is left for the next round, which may arm better for it.
    void Play(LevelData& level, bool replay) {
        constexpr int MostLosses = 3;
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
            fmt::print("journey: won {}{}, {} coins\n", level.UniqueId(), replay ? " again" : "",
                       _profile.SoftCurrency());
            if (!replay) ++_tallies[_city].missions;
        } catch (const MissionLost& lost) {
            fmt::print("journey: lost {} ({}): {}\n", level.UniqueId(), level.MissionCode(), lost.what());
            ++_tallies[_city].losses;
            if (++_losses[&level] == MostLosses && !replay) throw;
        } catch (const std::runtime_error& error) {
            if (!replay)
                throw std::runtime_error(
                    fmt::format("{} ({}): {}", level.UniqueId(), level.MissionCode(), error.what()));
            // A job whose last man never comes into view is given up, as a player would.
            fmt::print("journey: gave up {} ({}): {}\n", level.UniqueId(), level.MissionCode(), error.what());
            Tap(_session, "HUD/Pause");
            Tap(_session, "Paused/Menu");
        }
    }

    /// Away from the game until the energy has come back.
    void WaitForEnergy(LevelData& level) {
        if (_profile.Energy() >= level.EnergyCost()) return;
        _session.Away(_profile.TimeToFullRechargeEnergy() + engine::TimeSpan::FromMinutes(1));
        _session.RunSeconds(1);
        ClearPopups(_session);
    }

    /// On the map: the level's city, then its pin, then the level itself in the browser.
    void Choose(LevelData& level) {
        constexpr int MostTaps = 40;
        ToMenus();
        Tap(_session, "Hub/Missions");
        _session.RunUntil([] { return FindVisible("Browser/Region/Name"); }, "the map does not open");
        // The map may open with a word on the missions, and may point at the arena.
        ClearPopups(_session);
        VisitArenaIfAsked();
        const int wanted = RegionIndex(level);
        for (int tap = 0; _profile.Regions().IndexOf(_profile.Regions().Selected().Get()) != wanted; ++tap) {
            if (tap == MostTaps) throw std::runtime_error("the map does not show the city of " + level.UniqueId());
            const bool left = _profile.Regions().IndexOf(_profile.Regions().Selected().Get()) > wanted;
            Tap(_session, left ? "Browser/Region/Previous" : "Browser/Region/Next");
            _session.RunSeconds(0.5f);
        }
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

    /// Once the arena opens, the map holds the missions back until the player has been to see it.
    void VisitArenaIfAsked() {
        if (!FindVisible("Map/Arena/Tip")) return;
        fmt::print("journey: the map points at the arena\n");
        Tap(_session, "Map/Arena");
        _session.RunUntil([] { return FindVisible("PVPReady/Fight"); }, "the arena does not open");
        _session.RunSeconds(1);
        engine::InputDevice::Current().PressKey(engine::Key::Escape);
        engine::InputDevice::Current().ReleaseKey(engine::Key::Escape);
        _session.RunUntil([] { return !FindVisible("Popups/PVPReady"); }, "the arena does not close");
        ClearPopups(_session);
    }

    Session& _session;
    LevelData& _goal;
    UserSelf::Profile& _profile;
    std::map<int, CityTally> _tallies;
    std::map<const LevelData*, int> _losses;
    int _city = 0;
    int _earnings = 0;
    engine::DateTime _cityStart;
};

const Command JourneyTo("journey-to LEVEL",
                        "From the menus, play on as a player would until that level is won: the next mission of the "
                        "map, the weapon it needs bought and upgraded with coins earned, contracts when short of them, "
                        "and waits for energy and deliveries",
                        [](Session& session, const Arguments& arguments) {
                            Journey(session, RequireLevel(session, arguments.Word(0))).Run();
                        });

}  // namespace
}  // namespace journey
}  // namespace drive
