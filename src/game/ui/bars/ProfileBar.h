#pragma once

#include <optional>

#include "engine/widgets/core/TextureFace.h"
#include "game/content/rewards/RewardsData.h"
#include "game/content/weapons/WeaponData.h"
#include "game/ui/bars/EnergyBar.h"

/// What the two full top bars share: head, name, currencies and experience beside the energy. The numbers count
/// towards the profile's in real time.
class ProfileBar : public EnergyBar {
public:
    struct Values {
        static Values FromProfile();

        /// Alike when the counted values are: the maximum is held, never counted or shown.
        bool operator==(const Values& other) const;

        float Energy = 0, MaxEnergy = 0, SoftCurrency = 0, HardCurrency = 0, XPLevel = 0, XP = 0;
    };

    static void Reflect(engine::Type<ProfileBar>& type);

    void UpdateUI() override;

    void OnClickToOption();
    void OnClickToPlayerHead();
    void OnClickToHardStore();
    void OnClickToSoftStore();
    /// The profile's changes refresh the bar; nothing subscribes it to weapon changes.
    void OnSoftCurrencyChanged(int, int) { UpdateUI(); }
    void OnHardCurrencyChanged(int, int) { UpdateUI(); }
    void OnXPChanged(int, int) { UpdateUI(); }
    void OnXPLevelChanged(int, int, const RewardsData::Info&) { UpdateUI(); }
    void OnWeaponChanged(engine::Ref<WeaponData>, engine::Ref<WeaponData>) { UpdateUI(); }

protected:
    void OnWake() override;

    /// `slowestHardSpeed` is the least that the hard currency counts in a second.
    void CountTowardsProfile(float slowestHardSpeed);
    virtual bool ShowsOwnEnergy() const { return true; }
    virtual void ShowXPProgress(float share) = 0;

    /// What the bar shows now.
    std::optional<Values> _current;

private:
    engine::Ref<engine::TextureFace> _playerHeadIcon;
    engine::Ref<engine::TextFace> _playerName, _softCurrencyLabel, _hardCurrencyLabel, _xpLevelLabel, _xpLabel;
    /// The keys of the four formats.
    std::string _softCurrencyText, _hardCurrencyText, _xpLevelText, _xpFormatText;
};
