/*
 * Owns five offer engines and hands out references to them. An engine is built by the first getter
 * call that asks for it and lives as long as the component, so a reference must not be kept beyond
 * that. The signal handlers, Load and Save use the same getters, and all of them therefore work on
 * the same instances.
 */
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/app/save/ISaveable.h"
#include "game/offers/OfferCard.h"
#include "game/offers/OneTimeOffer.h"
#include "game/offers/VideoBonus.h"
#include "game/offers/weapons/WeaponInGameOffer.h"
#include "game/offers/weapons/WeaponSale.h"

class ItemData;

/// Keeps the weapon offer engines alive for the whole run: routes the game's events to them, tells them when a play
/// session starts and ends, and saves them as one section.
class Offers : public engine::Component, public Framework::ISaveable {
public:
    template <class T>
    using OfferCard = ::OfferCard<T>;

    // Keys shared by Load and Save for each engine's section; the powerup offer and the video
    // bonus have none.
    NESTED_ENUM(SaveTag, OneTimeOffer, WeaponSale, WeaponInGameOffer);

    OneTimeOffer& GetOneTimeOffer() { return Member(_oneTimeOffer); }
    WeaponInGameOffer& GetWeaponInGameOffer() { return Member(_weaponInGameOffer); }
    WeaponSale& GetWeaponSale() { return Member(_weaponSale); }
    PowerupOffer& GetPowerupOffer() { return Member(_powerupOffer); }
    VideoBonus& GetVideoBonus() { return Member(_videoBonus); }
    /// Each read makes a new offer.
    engine::Ref<WeaponData> WeaponOneTimeOffer() { return GetOneTimeOffer().WeaponOneTimeOffer(); }

    void Load(const Framework::SaveValue& value, const Framework::SaveDocument& document) override;
    Framework::SaveValue Save(const Framework::SaveDocument& document) override;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    // Fills an empty pointer on first use, so a getter returns a live engine whether loading, a
    // signal or a frame comes first.
    template <class T>
    static T& Member(std::unique_ptr<T>& member) {
        if (!member) member = std::make_unique<T>();
        return *member;
    }

    void OnLevelLoaded(const std::string& levelName, int levelNumber);
    void OnMenuLoaded() { GetWeaponSale().OnMenuLoaded(); }
    void OnABTestsChanged() { GetWeaponSale().OnABTestsChanged(); }
    void OnItemAmountChanged(engine::Ref<ItemData> item, int oldAmount, int newAmount);
    void StartSession();

    // Null until the matching getter runs; go through the getters instead of reading these
    // directly.
    std::unique_ptr<OneTimeOffer> _oneTimeOffer;
    std::unique_ptr<WeaponInGameOffer> _weaponInGameOffer;
    std::unique_ptr<WeaponSale> _weaponSale;
    std::unique_ptr<PowerupOffer> _powerupOffer;
    std::unique_ptr<VideoBonus> _videoBonus;
};
