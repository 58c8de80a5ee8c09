/*
 * Runs the tournament screen around one level, chosen when the window is about to show and kept in
 * _level until the next opening. OnWillShow selects that level in the player's regions, and
 * OnWillDismiss returns the selection to the earlier one. The time and energy labels are polled
 * from the tournament manager in OnFrame, while the level's texts are written once per opening.
 * Pressing play leads either to the mission browser or to the energy purchase, depending on the
 * energy at hand.
 */
#include "game/events/tournament/TournamentWindow.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/ButtonBase.h"
#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/app/utils/TimeUtils.h"
#include "game/content/levels/RegionData.h"
#include "game/content/profile/Profile.h"
#include "game/events/tournament/TournamentBuyEnergy.h"
#include "game/events/tournament/TournamentManager.h"
#include "game/events/tournament/TournamentRepetitionLevelData.h"
#include "game/menus/missions/Missions.h"

namespace Menu {

REGISTER_TYPE(TournamentWindow);

void TournamentWindow::Reflect(engine::Type<TournamentWindow>& type) {
    using Self = TournamentWindow;
    type.Base<Window>()
        .Field("_labelTimeLeft", &Self::_labelTimeLeft)
        .Field("_labelEnergy", &Self::_labelEnergy)
        .Field("_labelNextEnergy", &Self::_labelNextEnergy)
        .Field("_labelPlayer", &Self::_labelPlayer)
        .Field("_labelLevelTitle", &Self::_labelLevelTitle)
        .Field("_labelLevelDescription", &Self::_labelLevelDescription)
        .Field("_labelEnergyCost", &Self::_labelEnergyCost)
        .Field("_playButton", &Self::_playButton)
        .Field("_refillButton", &Self::_refillButton)
        .Field("_mission", &Self::_mission)
        .Field("_buyEnergy", &Self::_buyEnergy);
    type.Method("OnPlayPressed", &Self::OnPlayPressed).Method("OnRefillPressed", &Self::OnRefillPressed);
}

engine::Ref<LevelData> TournamentWindow::TournamentLevel() {
    auto& regions = App::User()->Regions();
    // Walks down from the furthest region to the first. If the top region has index 3 and regions
    // 3 and 2 hold no tournament levels, the first level of region 1 is returned.
    for (int number = regions.IndexOf(&*regions.Top()); number >= 0; --number) {
        const LevelList& levels = regions[number]->TournamentLevels();
        if (levels.Count() > 0) return levels[0];
    }
    return nullptr;
}

void TournamentWindow::OnWillShow() {
    Window::OnWillShow();
    _level = TournamentLevel();
    // The selection is shared profile state, so whatever reads the selected level now gets the
    // tournament level, until OnWillDismiss puts the earlier one back.
    if (_level) App::User()->Regions().SetSelectedLevel(_level);
    ShowLevel();
}

void TournamentWindow::OnWillDismiss() {
    Window::OnWillDismiss();
    // Without a level OnWillShow selected nothing, so there is nothing to restore. The stored
    // level is used instead of a fresh search, so the region reset is the one whose level was
    // selected, even if a further region has opened meanwhile.
    if (!_level) return;
    auto& regions = App::User()->Regions();
    _level->Region()->SetSelectedLevelType(LevelData::Type::Normal);
    regions.SetSelectedLevel(regions.PreviousSelectedLevel(true));
}

void TournamentWindow::ShowLevel() {
    _labelPlayer->SetText(App::GetTournamentManager()->PlayerName());
    // With no level the button is disabled and the level labels keep their previous text; the
    // player's name is still refreshed.
    _playButton->SetInteractable(_level != nullptr);
    if (!_level) return;
    _labelLevelTitle->SetText(_level->Title());
    const auto tournamentLevel = _level.As<TournamentRepetitionLevelData>();
    // A level of another type yields an empty description here, as does a tournament level without
    // one. Both fall back to the level's menu briefing as the localization key.
    const std::string description = tournamentLevel ? tournamentLevel->LevelDesc() : std::string();
    _labelLevelDescription->SetText(
        engine::Localization::Get(description.empty() ? _level->BriefMenus() : description));
    _labelEnergyCost->SetText(std::to_string(_level->EnergyCost()));
}

void TournamentWindow::OnFrame() {
    TournamentManager& tournament = *App::GetTournamentManager();
    _labelTimeLeft->SetText(Utils::FormatTimeSpanShorter(tournament.TournamentTimeLeft()));
    _labelEnergy->SetText(engine::Format("{0}/{1}", tournament.TournamentEnergy(), tournament.TournamentMaxEnergy()));
    _labelNextEnergy->SetText(
        tournament.IsTournamentEnergyFull()
            ? engine::Localization::Get("TournamentEnergyFull")
            : engine::Localization::Format("TournamentNextEnergy",
                                           Utils::FormatTimeSpanShorter(tournament.TimeToNextEnergy())));
}

void TournamentWindow::OnPlayPressed() {
    if (!_level) return;
    // Energy equal to the cost is enough: with a cost of 5, having 5 goes on to the mission and
    // having 4 opens the purchase. The energy is compared here, not deducted.
    if (App::GetTournamentManager()->TournamentEnergy() < _level->EnergyCost()) return OnRefillPressed();
    // The browser's start flow reads its own button, which is drawn only while the map is open.
    _mission->UpdateUI();
    _mission->TryStartMission();
}

void TournamentWindow::OnRefillPressed() {
    _buyEnergy->Show();
}

}  // namespace Menu
