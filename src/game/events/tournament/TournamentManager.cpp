#include "game/events/tournament/TournamentManager.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/app/save/SaveValue.h"
#include "game/events/tournament/TimeRechargeableItemData.h"
#include "game/sdk/USDKUtils.h"

REGISTER_TYPE(TournamentManager);

namespace {

constexpr std::string_view kEnergyKey = "TournamentEnergy";

}  // namespace

void TournamentManager::Reflect(engine::Type<TournamentManager>& type) {
    type.Field("_energyItem", &TournamentManager::_energyItem);
}

void TournamentManager::OnWake() {
    if (!_energyItem) return;
    _energyItem->OnRechargeTimeChanged.Add(this, [this](engine::TimeSpan left) { EnergyRechargeTimeChanged(left); });
    _energyItem->AmountChanged.Add(this, [this](int before, int after) { OnTournamentEnergyChanged(before, after); });
}

void TournamentManager::OnFrame() {
    // Also brings what came due while the game was closed.
    if (_energyItem) _energyItem->CheckRecharge();
}

int TournamentManager::TournamentEnergy() const {
    return _energyItem ? _energyItem->Amount() : 0;
}

void TournamentManager::SetTournamentEnergy(int energy) {
    if (_energyItem) _energyItem->SetAmount(energy);
}

// TODO(#14): the player's record, the period and the prize index join the energy here.
Framework::SaveValue TournamentManager::Save(const Framework::SaveDocument& document) {
    Framework::SaveObject save;
    if (_energyItem) save.Set(kEnergyKey, _energyItem->Save(document));
    return save;
}

void TournamentManager::Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) {
    if (!save.IsObject() || !_energyItem) return;
    if (save.Entries().Has(kEnergyKey)) _energyItem->Load(save[kEnergyKey], document);
}

void TournamentManager::SetHeadIconIndex(int index) {
    _headIconIndex = index;
    App::SaveGame();
    OnPlayerHeadChanged();
}

const std::string& TournamentManager::PlayerName() const {
    if (!_nickName) _nickName = USDKUtils::UUser::NickName();
    return *_nickName;
}

void TournamentManager::SetPlayerName(const std::string& name) {
    _nickName = name;
    App::SaveGame();
    OnPlayerNameChanged();
}
