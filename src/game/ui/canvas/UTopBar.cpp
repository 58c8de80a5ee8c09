/*
 * Supplies the canvas widgets that ProfileBar draws on, and ties its redrawing to the profile.
 * Enabling takes a snapshot into _current and draws it, each frame counts on from there, and
 * disabling drops the snapshot. Changes of the player's score, head or name also redraw the bar.
 */
#include "game/ui/canvas/UTopBar.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/canvas/CanvasImage.h"
#include "game/app/App.h"
#include "game/events/tournament/TournamentManager.h"
#include "game/ui/canvas/YorvPanelManager.h"

REGISTER_TYPE(UTopBar);

void UTopBar::Reflect(engine::Type<UTopBar>& type) {
    type.Base<ProfileBar>();
    type.Field("_xpLevelProgress", &UTopBar::_xpLevelProgress);
    type.Method("OnClickToBack", &UTopBar::OnClickToBack);
}

void UTopBar::OnClickToBack() {
    YorvPanelManager::Instance()->PanelReturn();
}

void UTopBar::OnWake() {
    ProfileBar::OnWake();
    TournamentManager& player = *App::GetTournamentManager();
    // It takes and ignores whatever arguments it is given, so one handler fits all three events.
    const auto refresh = [this](auto&&...) { UpdateUI(); };
    player.OnPlayerScoreChanged.Add(this, refresh);
    player.OnPlayerHeadChanged.Add(this, refresh);
    player.OnPlayerNameChanged.Add(this, refresh);
}

void UTopBar::OnEnable() {
    _current = Values::FromProfile();
    UpdateUI();
}

void UTopBar::OnFrame() {
    constexpr float SlowestHardSpeed = 20;
    CountTowardsProfile(SlowestHardSpeed);
}

EnergyBar::Objects UTopBar::EnergyIcons() const {
    Objects pips;
    for (const auto& slot : _energyList) pips.emplace_back(slot->Child(0));
    return pips;
}

void UTopBar::UpdateEnergyMax() {
    // Everything goes off first, so that slots above a lowered maximum stay hidden but ready for
    // reuse.
    for (const auto& slot : _energyList) slot->SetActive(false);
    for (int i = 0; i < ProfileMaxEnergy(); ++i) {
        // At most one slot is missing per pass, because each pass adds the one it needs: with 5
        // slots and a maximum of 7, passes 5 and 6 each add a copy. The list needs at least one
        // authored slot to copy.
        if (i == std::ssize(_energyList)) {
            _energyList.push_back(engine::Instantiate(_energyList.at(0), _energyList.at(0)->Parent()));
        }
        _energyList[i]->SetActive(true);
    }
}

void UTopBar::TintIcon(const engine::SceneObject& icon, engine::Color color) const {
    TintPicture(icon.GetComponent<engine::CanvasImage>().Get(), color);
}

void UTopBar::ShowXPProgress(float share) {
    if (_xpLevelProgress) _xpLevelProgress->SetFillAmount(share);
}
