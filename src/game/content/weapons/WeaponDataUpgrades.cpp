// WeaponData: its stats, its parts and the advice on them.

#include "engine/core/Text.h"
#include "game/app/App.h"
#include "game/app/utils/CollectionUtils.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/BestUpgradeComparer.h"
#include "game/content/weapons/WeaponData.h"
#include "game/content/weapons/WeaponPartNames.h"

namespace {

// The refs are made from raw pointers and take no share in ownership, so they are good only as
// long as the weapon keeps the parts in its vectors.
WeaponData::Parts RefsTo(const std::vector<std::shared_ptr<UpgradablePart>>& parts) {
    WeaponData::Parts refs;
    for (const auto& part : parts) refs.emplace_back(part.get());
    return refs;
}

// Takes the stats by value, so the caller's set stays as it was. The parts work on the same copy
// one after another, each on what the one before left, and the Silencer is not skipped here.
WeaponParams WithEveryStep(WeaponParams stats, const WeaponData::Parts& parts) {
    for (const auto& part : parts) part->ComputeUpgrades(stats, part->MaxLevel());
    return stats;
}

// Without this check an empty optional would still compare, sorting below every number, and give a
// quiet answer instead of an error.
void RequireComparable(WeaponParams::Value value) {
    if (!value) throw std::invalid_argument("Current object must implement IComparable");
}

}  // namespace

// Base damage of 0 marks the AB stats as not filled in, so the weapon then keeps its normal stats
// even with the new evolution switched on.
const WeaponParams& WeaponData::BaseParamsABSelector() const {
    return _abBaseParams.Damage() != 0 && App::NewWeaponEvolution() ? _abBaseParams : _baseParams;
}

// Decides by the part list and not by the AB damage, so AB stats and AB parts come together only
// if a weapon has both filled in.
WeaponData::Parts WeaponData::PartsUpgradesABSelector() const {
    return !_abPartsUpgrades.empty() && App::NewWeaponEvolution() ? ABTestPartsUpgrades() : RawPartsUpgrades();
}

WeaponData::Parts WeaponData::RawPartsUpgrades() const {
    return RefsTo(_partsUpgrades);
}

WeaponData::Parts WeaponData::ABTestPartsUpgrades() const {
    return RefsTo(_abPartsUpgrades);
}

engine::Ref<UpgradablePart> WeaponData::GetPartUpgrade(const std::string& partName) const {
    return Utils::FirstOrNone(PartsUpgrades(), [&](const auto& part) { return part->PartName() == partName; });
}

std::shared_ptr<UpgradesLevels> WeaponData::CreateUpgradesLevels() const {
    std::vector<UpgradesLevels::Part> parts;
    for (const auto& part : PartsUpgrades()) parts.push_back({.name = part->PartName(), .maxLevel = part->MaxLevel()});
    return std::make_shared<UpgradesLevels>(std::move(parts));
}

// Builds the levels on first use, even through a const weapon. The reference points into the
// object held now, so do not keep it across SetUpgrades unless the pointer returned there is kept
// too.
UpgradesLevels& WeaponData::Upgrades() const {
    if (!_upgradeLevels) _upgradeLevels = CreateUpgradesLevels();
    return *_upgradeLevels;
}

// Hands back the previous levels so that a caller can try others and restore them. After a null is
// set, the next call of Upgrades builds new ones.
std::shared_ptr<UpgradesLevels> WeaponData::SetUpgrades(std::shared_ptr<UpgradesLevels> levels) {
    return std::exchange(_upgradeLevels, std::move(levels));
}

// A name without a matching part leaves the stats unchanged.
void WeaponData::ComputeUpgradeForPart(Params& stats, const std::string& partName, int numUpgrades) const {
    if (const auto part = GetPartUpgrade(partName)) part->ComputeUpgrades(stats, numUpgrades);
}

// Extra levels go on top of the part's current level and are not capped here: at level 2 with 1
// extra, the raised part is computed with 3 steps and the others with their own levels.
WeaponParams WeaponData::WithCurrentLevels(Params stats, const std::string& raisedPart, int extraLevels) const {
    for (const UpgradesLevels::Part& part : Upgrades()) {
        ComputeUpgradeForPart(stats, part.name, part.level + (part.name == raisedPart ? extraLevels : 0));
    }
    return stats;
}

WeaponParams WeaponData::GetUpgradedParamsForPart(const std::string& partName, int numUpgrades) const {
    return WithCurrentLevels(BaseParams(), partName, numUpgrades);
}

WeaponParams WeaponData::MaxedParams() const {
    return WithEveryStep(BaseParams(), PartsUpgrades());
}

WeaponParams WeaponData::ABTestUpgradedParams() const {
    return WithCurrentLevels(_abBaseParams, {}, 0);
}

WeaponParams WeaponData::ABTestMaxedParams() const {
    return WithEveryStep(_abBaseParams, ABTestPartsUpgrades());
}

void WeaponData::ResetParts() {
    for (const auto& part : PartsUpgrades()) part->ResetPart();
}

void WeaponData::MaximizeUpgrades() {
    for (const auto& part : PartsUpgrades()) {
        // Any part whose name contains "Silencer" keeps its present level, whereas
        // GetBestPartUpgrade skips the exact name only.
        if (engine::text::Contains(part->PartName(), WeaponPartNames::Silencer)) continue;
        Upgrades().Set(part->PartName(), part->MaxLevel());
    }
}

bool WeaponData::HasAnyUpgradeWithDeliveryTime() const {
    return std::ranges::any_of(PartsUpgrades(), [](const auto& part) {
        // Looks just at the steps already taken: at level 2 of 5 these are the first two, so a
        // delivery time on the third does not count.
        return std::ranges::any_of(part->Upgrades() | std::views::take(part->GetUpgradeLevel()),
                                   [](const WeaponUpgrade& step) { return step.DeliveryTime().Ticks() != 0; });
    });
}

WeaponParams::Value WeaponData::GetParamDefaultValue(Param param) {
    switch (param) {
        case Param::Range:
        case Param::Damage:
        case Param::Stability:
        case Param::NormalizedStability:
        case Param::MaxZoom:
        case Param::ClipSize: return 0;
        // ReloadTime() turns a stored 0 into this value, so a default of 0 would never match.
        case Param::ReloadTime: return Params::NoReloadTime;
        default: return std::nullopt;
    }
}

// Only the current value must be present. Where more is better, 50 is enough for 40, and a missing
// target is met by any value; where less is better, 2 is not enough for 1.5, and a missing target
// is never met.
bool WeaponData::ParamIsEnough(Param param, Params::Value current, Params::Value target) {
    RequireComparable(current);
    return ParamLessIsBetter(param) ? current <= target : current >= target;
}

bool WeaponData::ParamIsDefault(Param param, Params::Value current) {
    RequireComparable(current);
    return current == GetParamDefaultValue(param);
}

engine::Ref<UpgradablePart> WeaponData::GetBestPartUpgrade(const std::optional<Params>& forParams) const {
    const BestUpgradeComparer comparer(*this, forParams);
    engine::Ref<UpgradablePart> best;
    for (const auto& part : PartsUpgrades()) {
        if (part->PartName() == WeaponPartNames::Silencer) continue;
        // A negative result puts the candidate ahead. On a tie the earlier part stays, so the
        // order of the part list decides.
        if (!best || comparer.Compare(*part, *best) < 0) best = part;
    }
    return best;
}

engine::Ref<LevelData> WeaponData::LastUsableSpecOps() const {
    const Params maxed = MaxedParams();
    const std::vector<engine::Ref<LevelData>> levels = App::User()->Regions().AllSpecialLevels();
    // Searches from the end, so the first match is the last level in the list that the fully
    // upgraded weapon can meet.
    for (const auto& level : levels | std::views::reverse) {
        if (level->IsWeaponEnough(maxed)) return level;
    }
    // Returns before the first region is indexed. If levels exist but none fits, the first special
    // level of the first region is the fallback.
    if (levels.empty()) return nullptr;
    const LevelList& firstRegionsLevels = App::User()->Regions()[0]->SpecialLevels();
    return firstRegionsLevels.Count() > 0 ? firstRegionsLevels[0] : nullptr;
}
