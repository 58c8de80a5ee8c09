#pragma once

#include "engine/scene/Component.h"
#include "game/app/save/ISaveable.h"
#include "game/offers/OneTimeOffer.h"
#include "game/offers/weapons/WeaponInGameOffer.h"
#include "game/offers/weapons/WeaponSale.h"

/// Holds the weapon offers and sales.
// TODO(#13)
class Offers : public engine::Component, public Framework::ISaveable {
public:
    OneTimeOffer& GetOneTimeOffer() { return _oneTimeOffer; }
    engine::Ref<WeaponData> WeaponOneTimeOffer() { return nullptr; }
    WeaponInGameOffer& GetWeaponInGameOffer() { return _weaponInGameOffer; }
    WeaponSale& GetWeaponSale() { return _weaponSale; }
    void Load(const Framework::SaveValue&, const Framework::SaveDocument&) override {}
    Framework::SaveValue Save(const Framework::SaveDocument&) override { return Framework::SaveObject(); }

private:
    WeaponSale _weaponSale;
    OneTimeOffer _oneTimeOffer;
    WeaponInGameOffer _weaponInGameOffer;
};
