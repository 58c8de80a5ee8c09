/*
 * Declares the tournament's variant of the energy window, which overrides the base's life-cycle
 * methods to manage its own subscriptions.
 */
#pragma once

#include <string>

#include "game/store/Store.h"
#include "game/store/popups/BuyEnergy.h"

class ItemData;

namespace engine {
class TextFace;
}

namespace Menu {

class StoreItemPack;

/// The energy window for tournament energy packs.
class TournamentBuyEnergy : public BuyEnergy {
public:
    static void Reflect(engine::Type<TournamentBuyEnergy>& type);

    // Raised once per purchase of a tournament energy pack, without quantity or currency.
    engine::Event<> OnTournamentPackBought;

    void SetTitle(const std::string& title);

protected:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    // Drops the store subscription made in OnFirstFrame, then runs the base's clean-up.
    void OnDestroy() override;

private:
    void OnItemBought(Store::Item item, int quantity, StoreCurrency currency);
    void OnTournamentEnergyChanged(int before, int after);

    engine::Ref<ItemData> _hardCurrencyData;
    engine::Ref<StoreItemPack> _storeItemPack;
    engine::Ref<engine::TextFace> _labelTitle;
};

}  // namespace Menu
