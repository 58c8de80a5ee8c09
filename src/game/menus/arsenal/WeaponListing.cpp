/*
 * Picks the weapons of a listing: a promotion, even an empty one, wins over the single offer, and
 * only without either is the player's inventory filtered.
 */
#include "game/menus/arsenal/WeaponListing.h"

#include "game/app/App.h"
#include "game/content/profile/Profile.h"

namespace Menu {

WeaponListing::Weapons WeaponListing::Contents() const {
    if (promotion) return *promotion;
    if (offer) return {offer};
    Weapons weapons = App::User()->AllWeapons();
    std::erase_if(weapons, [this](const engine::Ref<WeaponData>& weapon) {
        return !weapon->Available() || weapon->IsSpecial() != special ||
               (!special && weapon->WeaponCategory() != category);
    });
    return weapons;
}

}  // namespace Menu
