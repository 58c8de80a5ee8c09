/*
 * Shows a weapon's download until the weapon is cached, then hides the panel and tells the
 * listeners.
 */
#include "game/delivery/downloads/WeaponDownloadStatus.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/content/weapons/WeaponData.h"
#include "game/delivery/Bundles.h"

REGISTER_TYPE(WeaponDownloadStatus);

void WeaponDownloadStatus::SetSelectedWeapon(engine::Ref<WeaponData> weapon) {
    if (std::exchange(_selectedWeapon, weapon) == weapon) return;
    // The error belonged to the previous weapon.
    beShowError = false;
    Refresh();
}

void WeaponDownloadStatus::Refresh() {
    // Tested first, because a weapon that counts as cached would hide the panel below.
    if (beShowError) {
        ProgressRoot().SetActive(true);
        Root().SetActive(true);
    } else if (!_selectedWeapon || _selectedWeapon->IsCached()) {
        Root().SetActive(false);
        // The event is emptied before it is raised, so later frames do not repeat it and a
        // listener added during the call waits for the next one.
        std::exchange(OnDownloadDone, {})();
    } else {
        const BundlesDownloadState state = App::GetBundles()->GetWeaponDownloadState(_selectedWeapon);
        Show(state, FormatBytes(state.AvailableSize, state.TotalSize));
    }
}
