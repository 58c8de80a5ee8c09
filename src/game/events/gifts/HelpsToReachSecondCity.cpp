/*
 * Decides whether a player held up in the first region gets help and of which kind, judging by
 * wins, completed missions and the selected weapon. A flag kept in the save makes the help a
 * one-time matter: while it is set, the answer is no.
 */
#include "game/events/gifts/HelpsToReachSecondCity.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/content/levels/RegionData.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/WeaponData.h"

REGISTER_TYPE(HelpsToReachSecondCity);

namespace {

/// Wins of the first repeatable mission below which the help is the full upgrade, and below which it is given at all.
constexpr int kFullUpgradeWins = 10;
constexpr int kHelpWins = 20;

int FirstRepetitionWins() {
    return App::User()->Regions()[0]->RepetitionLevels()[0]->NumberOfWins();
}

}  // namespace

void HelpsToReachSecondCity::Reflect(engine::Type<HelpsToReachSecondCity>& type) {
    type.Field("_coinsPrizeAmount", &HelpsToReachSecondCity::_coinsPrizeAmount);
}

bool HelpsToReachSecondCity::IsEnabled() {
    return App::EnabledWantedCorrectiveMeasures;
}

// Looks at the wins alone, not at the switch or the flag, so it has meaning only once help is due:
// 9 wins choose the full upgrade, 10 to 19 do not, and from 20 on no help is given.
bool HelpsToReachSecondCity::ShouldGiveFullUpgrades() {
    return FirstRepetitionWins() < kFullUpgradeWins;
}

bool HelpsToReachSecondCity::ShouldGivePrizesToReachSecondCity() const {
    if (!IsEnabled() || _prizeGiven) return false;
    UserSelf::Profile& user = *App::User();
    auto& specials = user.Regions()[0]->SpecialLevels();
    LevelData& lastSpecial = *specials[specials.Count() - 1];
    const auto weapon = user.SelectedWeapon();
    const bool weaponShort = weapon && lastSpecial.HasRecommendedWeaponParams(weapon->UpgradedParams());
    return !lastSpecial.IsCompleted() && weaponShort && user.Regions().Top()->NormalLevels().IsAllCompleted() &&
           FirstRepetitionWins() < kHelpWins;
}

Framework::SaveValue HelpsToReachSecondCity::Save(const Framework::SaveDocument&) {
    Framework::SaveObject save;
    save.Set(SaveTag::PrizeGiven, _prizeGiven);
    return save;
}

void HelpsToReachSecondCity::Load(const Framework::SaveValue& save, const Framework::SaveDocument&) {
    // Anything but an object, or an object without the key, leaves the flag as it was.
    if (!save.IsObject()) return;
    if (save.Has(SaveTag::PrizeGiven)) _prizeGiven = save[SaveTag::PrizeGiven].ToBool();
}
