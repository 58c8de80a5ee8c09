#pragma once

#include "game/delivery/downloads/DownloadStatus.h"

class WeaponData;

/// Shows the download of a weapon's bundles.
class WeaponDownloadStatus : public DownloadStatus {
public:
    /// Raised once the weapon is cached, or there is none; its listeners are then dropped.
    engine::Event<> OnDownloadDone;
    /// Keeps the bar on screen: the weapon counts as ready, but its model did not load.
    bool beShowError = false;

    const engine::Ref<WeaponData>& SelectedWeapon() const { return _selectedWeapon; }
    void SetSelectedWeapon(engine::Ref<WeaponData> weapon);

protected:
    void Refresh() override;

private:
    engine::Ref<WeaponData> _selectedWeapon;
};
