/*
 * Prices an energy refill at nothing while the player is near the start of the game, and at the
 * pack's usual cost after that. The limits come from the remote configuration.
 */
#include "game/store/packs/StoreEnergyPackData.h"

#include "game/app/App.h"
#include "game/app/TestController.h"
#include "game/app/config/RemoteConfig.h"
#include "game/content/profile/Profile.h"

REGISTER_TYPE(StoreEnergyPackData);

void StoreEnergyPackData::Config::Reflect(engine::Type<Config>& type) {
    type.Field("FreeUpToLevelNumber", &Config::FreeUpToLevelNumber)
        .Field("FreeUpToSpecialLevelNumber", &Config::FreeUpToSpecialLevelNumber)
        .Field("MaxFreeCount", &Config::MaxFreeCount);
}

void StoreEnergyPackData::Reflect(engine::Type<StoreEnergyPackData>& type) {
    type.Base<StoreItemPackData>().Field("_allowFreeRefills", &StoreEnergyPackData::_allowFreeRefills);
}

const StoreEnergyPackData::Config& StoreEnergyPackData::GetConfig() {
    return RemoteConfig::Get<Config>("Energy");
}

std::optional<int> StoreEnergyPackData::HardCurrencyCost() const {
    // Free is the value 0, not an empty optional.
    return IsFree() ? 0 : StoreItemPackData::HardCurrencyCost();
}

bool StoreEnergyPackData::IsFree() const {
    const Config& config = GetConfig();
    RegionData& firstRegion = *App::User()->Regions()[0];
    // The limits are exclusive and have to hold together. With the default of 3, a top normal
    // level numbered 2 is still free and 3 is not; the test switch that unlocks all levels ends it
    // too.
    return _allowFreeRefills && !TestController::Switches().beUnlockAllLevel &&
           App::User()->NumberOfEnergyRefills() < config.MaxFreeCount &&
           firstRegion.NormalLevels().Top()->Number() < config.FreeUpToLevelNumber &&
           firstRegion.SpecialLevels().Top()->Number() < config.FreeUpToSpecialLevelNumber;
}
