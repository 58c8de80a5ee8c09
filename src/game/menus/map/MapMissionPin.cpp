/*
 * Draws the map's mission pins: their availability, selection and title, and how much of the
 * selected region is done. `UpdateProgress` of the two derived pins reads the level lists of the
 * region selected at that moment, so it must be called again after a change of region or of
 * completion. `PinShowsDone` decides for both between partial progress and the finished look.
 * Widget references may be unset; `ShowPinPart` and the checks before direct calls skip those.
 */
#include "game/menus/map/MapMissionPin.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/core/SpriteFace.h"
#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/toolkit/Toggle.h"
#include "game/app/App.h"
#include "game/app/TestController.h"
#include "game/content/profile/Profile.h"
#include "game/events/daily/DailyMission.h"

namespace Menu {

REGISTER_TYPE(MapMissionPin);
REGISTER_TYPE(MapMissionPinNormal);
REGISTER_TYPE(MapMissionPinSpecial);

namespace {

void ShowPinPart(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// For a sprite, the scene object that carries it is turned on or off.
void ShowPinPart(const engine::Ref<engine::SpriteFace>& sprite, bool shown) {
    if (sprite) sprite->GetElement().Object().SetActive(shown);
}

bool DailyMissionPlayable() {
    const auto daily = App::GetDailyMission();
    return daily && daily->CanPlayDailyMission();
}

}  // namespace

// A completed list alone is not enough. Without either switch this returns false, and the story
// pin then shows a full bar instead of the done mark.
bool PinShowsDone(const LevelList& list) {
    return list.IsAllCompleted() &&
           (App::ShouldShowWantedAggressiveTutorials || TestController::Switches().beUnlockAllLevel);
}

void MapMissionPin::Reflect(engine::Type<MapMissionPin>& type) {
    using Self = MapMissionPin;
    type.Field("_levelType", &Self::_levelType).Field("_repetitionIndex", &Self::_repetitionIndex);
    type.Field("_missionLabel", &Self::_missionLabel).Field("_locked", &Self::_locked);
    type.Field("_available", &Self::_available).Field("_unSelect", &Self::_unSelect);
    type.Field("_selectLabel", &Self::_selectLabel);
}

engine::Ref<engine::Toggle> MapMissionPin::Toggle() {
    // Looked up on first use and then kept; while no toggle is found, every call searches again.
    if (!_toggle) _toggle = GetComponent<engine::Toggle>();
    return _toggle;
}

void MapMissionPin::SetLocked(bool locked) {
    ShowPinPart(_available, !locked);
}

// The label's active flag is the only record of the selection, so a pin without a label reads as
// unselected even after `SetSelected(true)`.
bool MapMissionPin::Selected() const {
    return _selectLabel && _selectLabel->IsActiveSelf();
}

void MapMissionPin::SetSelected(bool selected) {
    ShowPinPart(_selectLabel, selected);
    ShowPinPart(_unSelect, !selected);
}

void MapMissionPin::SetLevelName(const std::string& name) {
    if (_missionLabel) _missionLabel->SetText(name);
}

bool MapMissionPin::BeTimeRate() {
    const bool playable = DailyMissionPlayable();
    if (_missionLabel) _missionLabel->GetElement().Object().SetActive(playable);
    return !playable;
}

void MapMissionPinNormal::PrimaryProgressCon::Reflect(engine::Type<PrimaryProgressCon>& type) {
    type.Field("_primaryProgress", &PrimaryProgressCon::_primaryProgress)
        .Field("_primaryProgressFill", &PrimaryProgressCon::_primaryProgressFill);
}

void MapMissionPinNormal::Reflect(engine::Type<MapMissionPinNormal>& type) {
    using Self = MapMissionPinNormal;
    type.Base<MapMissionPin>().Field("_progressCon", &Self::_progressCon).Field("_progressCon1", &Self::_progressCon1);
    type.Field("_primaryProgress", &Self::_primaryProgress).Field("_primaryProgress1", &Self::_primaryProgress1);
    type.Field("_progressDone", &Self::_progressDone);
}

void MapMissionPinNormal::UpdateProgress() {
    LevelList& levels = App::User()->Regions().Selected()->NormalLevels();
    int completed = 0;
    // 3 completed missions of 12 give a ratio of 0.25.
    for (const auto& level : levels) completed += level->IsCompleted() ? 1 : 0;
    // A region without story missions has nothing left to do.
    const float ratio = levels.Count() > 0 ? static_cast<float>(completed) / static_cast<float>(levels.Count()) : 1;
    const bool done = PinShowsDone(levels);

    // All four bars get the same fill, and they are hidden exactly when the done marks are shown.
    for (const auto& sprite :
         {_primaryProgress, _primaryProgress1, _progressCon._primaryProgress, _progressCon1._primaryProgress}) {
        if (sprite) sprite->SetFillAmount(ratio);
        ShowPinPart(sprite, !done);
    }
    ShowPinPart(_progressDone, done);
    ShowPinPart(_progressCon._primaryProgressFill, done);
    ShowPinPart(_progressCon1._primaryProgressFill, done);
}

void MapMissionPinSpecial::OpsProgressCon::Reflect(engine::Type<OpsProgressCon>& type) {
    type.Field("_progressShow", &OpsProgressCon::_progressShow)
        .Field("_progress", &OpsProgressCon::_progress)
        .Field("_progressFill", &OpsProgressCon::_progressFill);
}

void MapMissionPinSpecial::Reflect(engine::Type<MapMissionPinSpecial>& type) {
    using Self = MapMissionPinSpecial;
    type.Base<MapMissionPin>()
        .Field("_opsProgressCon", &Self::_opsProgressCon)
        .Field("_opsProgressCon1", &Self::_opsProgressCon1);
    type.Field("_progressDone", &Self::_progressDone);
}

void MapMissionPinSpecial::UpdateProgress() {
    LevelList& levels = App::User()->Regions().Selected()->SpecialLevels();
    const bool done = PinShowsDone(levels);
    for (const auto* slots : {&_opsProgressCon, &_opsProgressCon1}) {
        for (int i = 0; i < static_cast<int>(slots->size()); ++i) {
            const OpsProgressCon& slot = (*slots)[i];
            // Slots and operations may differ in number: with 5 slots and 3 operations, slots 3
            // and 4 are hidden, and the check also keeps `levels[i]` in range. Operations beyond
            // the last slot get no mark.
            if (i >= levels.Count()) {
                ShowPinPart(slot._progressShow, false);
                continue;
            }
            ShowPinPart(slot._progressShow, true);
            // Until the list shows as done, only completed operations carry this mark; after that
            // every used slot changes to the fill instead.
            ShowPinPart(slot._progress, !done && levels[i]->IsCompleted());
            ShowPinPart(slot._progressFill, done);
        }
    }
    ShowPinPart(_progressDone, done);
}

}  // namespace Menu
