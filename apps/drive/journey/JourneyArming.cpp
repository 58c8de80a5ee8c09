/*
 * Finds the weapon that gets a level within reach for the fewest coins, then buys, equips and
 * upgrades it by tapping through the menus. Planning comes first and works out the full price on
 * the live weapon data, which it puts back afterwards. Nothing is bought unless the coins cover
 * the whole plan; if they do not, the caller is told to earn more. The steps are then carried out
 * in the planned order, each from the hub and back to it, and the weapon is measured against the
 * level once more.
 */
#include <fmt/format.h>

#include <limits>
#include <stdexcept>

#include "apps/drive/journey/Journey.h"
#include "apps/drive/journey/Taps.h"
#include "apps/play/ScenePaths.h"
#include "engine/core/Enum.h"
#include "game/content/weapons/UpgradablePart.h"

namespace drive {
namespace journey {

using engine::Ref;
using engine::SceneObject;

Plan Journey::Cheapest(LevelData& level) {
    Plan best;
    // Starting from the highest int lets the first suitable plan win. Later ones must be strictly
    // cheaper, so on equal prices the earlier weapon stays.
    best.coins = std::numeric_limits<int>::max();
    for (const auto& weapon : _profile.AllWeapons()) {
        if (!Suits(*weapon, level)) continue;
        Plan plan = PlanFor(*weapon, level);
        if (plan.coins < best.coins) best = std::move(plan);
    }
    if (!best.weapon) throw std::runtime_error("no weapon that coins can buy meets the needs of " + level.UniqueId());
    return best;
}

// The weapon's own upgrade levels are raised during the search, because both the next price and
// the resulting strength are read from them. A part at 2 with steps of 100 and 150 coins goes to 3
// and then 4, adds 250 to the plan, and is set back to 2 at the end.
Plan Journey::PlanFor(WeaponData& weapon, LevelData& level) {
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

bool Journey::Arm(LevelData& level) {
    const Ref<WeaponData> selected = _profile.SelectedWeapon();
    // A weapon in hand that already meets the needs costs nothing, so no menu is opened for it.
    if (selected && Suits(*selected, level) && level.IsWeaponEnough(selected->UpgradedParams())) return true;
    const Plan plan = Cheapest(level);
    fmt::print("journey: for {}, {} and {} part steps, {} coins of {}\n", level.UniqueId(), plan.weapon->UniqueId(),
               plan.steps.size(), plan.coins, _profile.SoftCurrency());
    // Coins that match the price exactly are enough. Returning here, before the first tap, leaves
    // no half-finished purchase behind.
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
    // Buying ends in the arsenal, while each upgrade step starts from a button in the hub.
    ToMenus();
    for (const PartStep& step : plan.steps) UpgradePart(step);
    if (!level.IsWeaponEnough(_profile.SelectedWeapon()->UpgradedParams())) {
        throw std::runtime_error("the upgrades did not make the weapon good enough for " + level.UniqueId());
    }
    return true;
}

// Looks at the strip before each drag, so a cell already in view needs none; after twelve drags
// and a thirteenth look it gives up.
void Journey::OpenArsenalAt(WeaponData& weapon) {
    constexpr int MostScrolls = 12;
    Tap(_session, "Hub/Places/Row/Arsenal");
    Tap(_session, "ArsenalCategories/Page/Cards/" + engine::EnumName(weapon.WeaponCategory()));
    _session.RunSeconds(1);
    for (int scroll = 0;; ++scroll) {
        ClearPopups(_session);
        if (const auto cell = CellOf(weapon)) {
            _session.Tap(*cell);
            _session.RunSeconds(0.5f);
            return;
        }
        if (scroll == MostScrolls) throw std::runtime_error("the arsenal does not show " + weapon.UniqueId());
        // Dragging 250 to the left brings the cells further right into view.
        _session.Drag(RequireTouchPoint("Arsenal/Strip/List"),
                      RequireTouchPoint("Arsenal/Strip/List") + engine::Vector2(-250, 0), 0.3f);
        _session.RunSeconds(0.5f);
    }
}

std::optional<engine::Vector2> Journey::CellOf(const WeaponData& weapon) {
    std::optional<engine::Vector2> found;
    const std::string title = weapon.Title();
    for (const auto& root : SceneObject::Roots()) {
        root->ForEachInTree([&](SceneObject& object) {
            // The walk goes on after a match, so this test keeps the first cell found and skips
            // the rest.
            if (found || !object.Name().starts_with("WeaponCell") || !IsVisible(object)) return;
            for (const char* label : {"Name", "PlainName"}) {
                const SceneObject* name = object.FindChild(label);
                if (name && IsVisible(*name) && TextOf(*name) == title) found = TouchPointOf(object);
            }
        });
    }
    return found;
}

// Works on the selected weapon, so Arm must have equipped the planned one before. The step's price
// was settled in the plan; here its part name and delivery time are used.
void Journey::UpgradePart(const PartStep& step) {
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
    // An unchanged level means that the part has been ordered and not yet fitted. One made at once
    // has already gone up and skips the wait.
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
    // Exactly one step is expected: a part that was at 2 must now be at 3, or the later steps of
    // the plan would no longer fit.
    if (weapon.Upgrades()[step.part] != was + 1) throw std::runtime_error("the " + step.part + " was not upgraded");
    ToMenus();
}

}  // namespace journey
}  // namespace drive
