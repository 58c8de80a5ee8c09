/*
 * Lets the store sell tournament energy only while there is room for some.
 */
#include "game/events/tournament/TournamentEnergyPackData.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/events/tournament/TournamentManager.h"

REGISTER_TYPE(TournamentEnergyPackData);

void TournamentEnergyPackData::Reflect(engine::Type<TournamentEnergyPackData>& type) {
    type.Base<StoreItemPackData>();
}

bool TournamentEnergyPackData::CanBuyApply(int) const {
    // The quantity plays no part: at 4 of 5 any pack may be bought, at 5 of 5 none.
    const TournamentManager& tournament = *App::GetTournamentManager();
    return tournament.TournamentEnergy() < tournament.TournamentMaxEnergy();
}
