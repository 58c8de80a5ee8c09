/*
 * Adapts the energy window to the tournament by listening to the store and the tournament manager.
 * The store subscription lasts from the first frame to destruction, so purchases are noticed while
 * the window is disabled too; the energy subscription lasts only while it is enabled. A purchase
 * is passed on as OnTournamentPackBought if it was a tournament energy pack.
 */
#include "game/events/tournament/TournamentBuyEnergy.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/core/TextFace.h"
#include "game/app/App.h"
#include "game/content/items/ItemData.h"
#include "game/events/tournament/TournamentEnergyPackData.h"
#include "game/events/tournament/TournamentManager.h"
#include "game/store/packs/StoreItemPack.h"

namespace Menu {

REGISTER_TYPE(TournamentBuyEnergy);

void TournamentBuyEnergy::Reflect(engine::Type<TournamentBuyEnergy>& type) {
    type.Base<BuyEnergy>()
        .Field("_hardCurrencyData", &TournamentBuyEnergy::_hardCurrencyData)
        .Field("_storeItemPack", &TournamentBuyEnergy::_storeItemPack)
        .Field("_labelTitle", &TournamentBuyEnergy::_labelTitle);
}

void TournamentBuyEnergy::SetTitle(const std::string& title) {
    _labelTitle->SetText(title);
    // Comes after SetText so that the new title is what gets measured.
    _labelTitle->Measure();
}

void TournamentBuyEnergy::OnFirstFrame() {
    BuyEnergy::OnFirstFrame();
    App::GetStore()->ItemBought.Add(this, &TournamentBuyEnergy::OnItemBought);
}

void TournamentBuyEnergy::OnDestroy() {
    // During shutdown the app or its store may already be gone, so both are checked before
    // detaching.
    if (App::IsValid() && App::GetStore()) App::GetStore()->ItemBought.RemoveAll(this);
    BuyEnergy::OnDestroy();
}

void TournamentBuyEnergy::OnEnable() {
    // In place of the base's: the profile's energy is not this window's.
    App::GetTournamentManager()->OnTournamentEnergyChanged.Add(this, &TournamentBuyEnergy::OnTournamentEnergyChanged);
}

void TournamentBuyEnergy::OnDisable() {
    BuyEnergy::OnDisable();
    if (App::IsValid() && App::GetTournamentManager())
        App::GetTournamentManager()->OnTournamentEnergyChanged.RemoveAll(this);
}

void TournamentBuyEnergy::OnItemBought(Store::Item item, int, StoreCurrency) {
    // The store reports every purchase here; other kinds of item fail the cast and are ignored.
    if (!item.As<TournamentEnergyPackData>()) return;
    if (OnTournamentPackBought.HasListeners()) OnTournamentPackBought();
}

void TournamentBuyEnergy::OnTournamentEnergyChanged(int, int) {}

}  // namespace Menu
