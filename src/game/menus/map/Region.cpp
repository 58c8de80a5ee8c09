/*
 * Keeps one map page in step with its region data and turns taps on its pins into the player's
 * mission choice. Profile events, enabling and new data lead to UpdateUI, which refreshes labels,
 * background, download and pins, but only on pages near the selection. A tap goes the other way:
 * ToggleValueChanged writes to the region data, whose change events then bring the page up to
 * date. OnFrame covers what no event here reports, a background picture not yet available and a
 * failed download. The page needs its region data set before these methods run.
 */
#include "game/menus/map/Region.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/widgets/core/TextureFace.h"
#include "engine/widgets/text/Markup.h"
#include "engine/widgets/toolkit/Toggle.h"
#include "game/app/App.h"
#include "game/app/TestController.h"
#include "game/content/profile/Profile.h"
#include "game/delivery/Bundles.h"
#include "game/delivery/downloads/RegionDownloadStatus.h"
#include "game/events/daily/DailyMission.h"
#include "game/menus/map/MapMissionPin.h"

namespace Menu {

REGISTER_TYPE(Region);

namespace {

UserSelf::RegionList& MapRegions() {
    return App::User()->Regions();
}

void ShowPart(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A texture is hidden through the scene object that carries its element, not through the face
// itself.
void ShowPart(const engine::Ref<engine::TextureFace>& face, bool shown) {
    if (face) face->GetElement().Object().SetActive(shown);
}

void ShowPart(const engine::Ref<RegionDownloadStatus>& status, bool shown) {
    if (status) status->Object().SetActive(shown);
}

/// The selected level of the selected region when it is of that kind.
engine::Ref<LevelData> SelectedLevelOfType(LevelData::Type type) {
    const auto selected = MapRegions().Selected();
    // The type is compared first, so a null result means either another kind of mission or no
    // selected level; callers test for both at once.
    if (selected->SelectedLevelType() != type) return nullptr;
    return selected->SelectedLevel();
}

}  // namespace

void Region::PinPosition::Reflect(engine::Type<PinPosition>& type) {
    type.Field("pinTransform", &PinPosition::pinTransform).Field("pinType", &PinPosition::pinType);
}

void Region::Reflect(engine::Type<Region>& type) {
    using Self = Region;
    type.Field("_data", &Self::_data).Field("_lockedObject", &Self::_lockedObject);
    type.Field("_downloadStatus", &Self::_downloadStatus).Field("_unlockedBackground", &Self::_unlockedBackground);
    type.Field("_regionPinsWaypoints", &Self::_regionPinsWaypoints);
    type.Field("_normalMissionPin", &Self::_normalMissionPin).Field("_specialMissionPin", &Self::_specialMissionPin);
    type.Field("_repetitionMissionTypeToggles", &Self::_repetitionMissionTypeToggles)
        .Field("_dailyMissionTypeToggle", &Self::_dailyMissionTypeToggle);
    type.Field("debug", &Self::debug);
    type.Method("UpdateUI", &Self::UpdateUI)
        .Method("ToggleValueChanged", &Self::ToggleValueChanged)
        .Method("DownloadRegion", &Self::DownloadRegion);
}

void Region::SetRegionData(engine::Ref<RegionData> region) {
    _data = region;
    // The number and the picture belong to the previous region. Without this reset RegionNumber
    // would return the old index, and UpdateUI would keep the old background because it loads one
    // only while none is held.
    _regionNumber = -1;
    _backgroundPicture = nullptr;
    UpdateUI();
}

int Region::RegionNumber() {
    // The index is looked up on first use and kept; a negative value marks it as not yet known.
    if (_regionNumber < 0) _regionNumber = MapRegions().IndexOf(&*_data);
    return _regionNumber;
}

Region::PinPosition Region::GetPinWaypoint(PinType type) const {
    for (const PinPosition& pin : _regionPinsWaypoints) {
        if (pin.pinType == type) return pin;
    }
    return {};
}

void Region::OnWake() {
    auto& regions = MapRegions();
    // This handler alone is not limited to its own region: when the selection moves, pages that
    // were near it must hide their parts and pages now near it must fill theirs.
    regions.SelectedRegionChanged.Add(this, [this](const auto&, const auto&) { UpdateUI(); });
    regions.RegionSelectedLevelTypeChanged.Add(this, [this](const auto& region, const auto&, const auto&) {
        if (IsMine(&*region)) UpdateUI();
    });
    regions.RegionUnlocked.Add(this, [this](const auto& region) {
        if (IsMine(&*region)) UpdateUI();
    });
    regions.RegionSelectedLevelChanged.Add(this, [this](const auto& region, const RegionData::OptionalType& type,
                                                        const auto& oldLevel, const auto& newLevel) {
        // A repetition event refreshes the page even when old and new level are equal; for other
        // kinds an unchanged level is ignored, and an event without a type is ignored altogether.
        if (IsMine(&*region) && type && (*type == LevelData::Type::Repetition || oldLevel != newLevel)) {
            UpdateUI();
        }
    });
}

void Region::OnDestroy() {
    // When the app is already gone there is no profile to reach through MapRegions, so
    // unsubscribing is skipped.
    if (!App::Instance()) return;
    auto& regions = MapRegions();
    regions.SelectedRegionChanged.RemoveAll(this);
    regions.RegionSelectedLevelTypeChanged.RemoveAll(this);
    regions.RegionUnlocked.RemoveAll(this);
    regions.RegionSelectedLevelChanged.RemoveAll(this);
}

bool Region::IsNearSelection() {
    const auto selected = MapRegions().Selected();
    if (IsMine(&*selected)) return true;
    const int number = RegionNumber(), selectedNumber = selected->Number();
    // One page on either side counts as near, so with region 3 selected pages 2, 3 and 4 are kept
    // up to date.
    if (number >= selectedNumber - 1 && number <= selectedNumber + 1) return true;
    // A page farther away also stays up to date while its download runs, so its progress is not
    // hidden.
    return _downloadStatus && _downloadStatus->IsDownloading();
}

void Region::UpdateUI() {
    const auto selected = MapRegions().Selected();
    if (debug) {
        engine::Log::Info("selectedRegion {} {}", selected->AssetName(), selected->Number());
        engine::Log::Info("currentRegion {} {}", _data->AssetName(), RegionNumber());
    }
    if (!IsNearSelection()) {
        // A far page hides its background, lock and download status and stops here, so its labels,
        // pins and download are not touched.
        ShowPart(_unlockedBackground, false);
        ShowPart(_lockedObject, false);
        ShowPart(_downloadStatus, false);
        return;
    }
    ShowPinLabels();

    const bool unlocked = _data->IsUnlocked();
    // The picture is set once and then held. If the region has none to give yet, the field stays
    // null and OnFrame calls this method again.
    if (unlocked && !_backgroundPicture) {
        if (const auto picture = _data->BackgroundPicture()) {
            _backgroundPicture = picture;
            _unlockedBackground->SetMainTexture(picture);
            _unlockedBackground->GetElement().SetColor(engine::Color::White());
        }
    }
    DownloadRegion();
    ShowPins();
}

void Region::ShowPins() {
    // Lock and selection are shown only when the page has all these parts, which lets
    // ShowSelection use both mission pins without checking them. The daily toggle is not required
    // here and is checked where it is used.
    if (!_lockedObject || !_normalMissionPin || !_specialMissionPin || _repetitionMissionTypeToggles.empty()) return;
    ShowLock();
    ShowSelection();
}

void Region::ShowLock() {
    const bool unlocked = _data->IsUnlocked();
    ShowPart(_lockedObject, !unlocked);
    ShowPart(_unlockedBackground, unlocked);
}

void Region::ShowPinLabels() {
    // Titles on the special and normal pins are shown without their markup.
    const auto stripped = [](const engine::Ref<LevelData>& level) { return engine::StripMarkup(level->Title()); };
    if (_specialMissionPin) {
        _specialMissionPin->UpdateProgress();
        if (const auto level = SelectedLevelOfType(LevelData::Type::Special)) {
            _specialMissionPin->SetLevelName(stripped(level));
        }
    }
    if (_normalMissionPin) {
        _normalMissionPin->UpdateProgress();
        if (const auto level = SelectedLevelOfType(LevelData::Type::Normal)) {
            _normalMissionPin->SetLevelName(stripped(level));
        }
    }
}

void Region::ShowSelection() {
    const auto type = _data->SelectedLevelType();
    const int slot = _data->SelectedRepetitionIndex();
    const bool unlocked = _data->IsUnlocked();
    // On a locked region nothing counts as chosen, whatever type its data holds, so all toggles
    // below go off.
    const auto chosen = [&](LevelData::Type kind) { return unlocked && type == kind; };

    _normalMissionPin->Toggle()->SetValue(chosen(LevelData::Type::Normal));
    _normalMissionPin->SetSelected(chosen(LevelData::Type::Normal));
    _specialMissionPin->Toggle()->SetValue(chosen(LevelData::Type::Special));
    _specialMissionPin->SetSelected(chosen(LevelData::Type::Special));

    const auto pinOf = [](const engine::Ref<engine::Toggle>& toggle) { return toggle->GetComponent<MapMissionPin>(); };
    if (_dailyMissionTypeToggle) {
        _dailyMissionTypeToggle->SetValue(chosen(LevelData::Type::Daily));
        if (const auto pin = pinOf(_dailyMissionTypeToggle)) {
            const auto daily = App::GetDailyMission();
            // The daily pin is locked both when there is no daily mission object and when it can't
            // be played now.
            pin->SetLocked(!(daily && daily->CanPlayDailyMission()));
            pin->SetSelected(chosen(LevelData::Type::Daily));
        }
    }
    const auto selected = MapRegions().Selected();
    for (int i = 0; i < static_cast<int>(_repetitionMissionTypeToggles.size()); ++i) {
        const auto& toggle = _repetitionMissionTypeToggles[i];
        if (!toggle) continue;
        // The position in the list is the repetition index: with index 1 selected, toggle 0 goes
        // off and toggle 1 on. A null toggle is skipped but still takes up its position.
        const bool on = chosen(LevelData::Type::Repetition) && i == slot;
        toggle->SetValue(on);
        const auto pin = pinOf(toggle);
        if (!pin) continue;
        pin->SetSelected(on);
        if (type == LevelData::Type::Repetition && i == slot && selected->SelectedLevel()) {
            pin->SetLevelName(selected->SelectedLevel()->Title());
        }
    }
    if (const auto level = SelectedLevelOfType(LevelData::Type::Daily); level && _dailyMissionTypeToggle) {
        if (const auto pin = pinOf(_dailyMissionTypeToggle)) pin->SetLevelName(level->Title());
    }
}

// Brings the region's bundle to the state its data asks for. A locked region shows no status, a
// cached one is dropped if it need not be kept, and an uncached one is either offered through a
// button or fetched at once. It runs on each UpdateUI and again from OnFrame after an error.
void Region::DownloadRegion() {
    if (!_downloadStatus) return;
    if (!_data->IsUnlocked()) return _downloadStatus->Object().SetActive(false);
    if (_data->IsCached()) {
        if (!_data->ShouldKeepCached()) App::GetBundles()->UncacheRegion(&*_data);
        return;
    }
    _downloadStatus->Object().SetActive(true);
    _downloadStatus->SetSelectedRegion(_data);
    // A region that need not be kept cached is not fetched by itself; the player gets a button
    // instead.
    if (!_data->ShouldKeepCached()) return _downloadStatus->SetShowDownloadButton(true);
    if (TestController::Switches().beRequestSet) {
        App::GetBundles()->RequestRegion(&*_data);
    } else {
        _data->Cache();
    }
}

void Region::OnFrame() {
    // Repeats on each frame until the unlocked region has delivered its picture; after that the
    // held picture stops it.
    if (_data->IsUnlocked() && !_backgroundPicture) UpdateUI();
    if (_downloadStatus && _downloadStatus->ErrorShowing()) {
        const auto now = static_cast<float>(engine::Time::RealNow());
        // Retries are spaced by RetryInterval, 2 seconds of real time: after a try at 10.0 the
        // next comes once the clock is past 12.0. The time is noted even when the region need not
        // be kept and no download starts.
        if (now > _lastRetry + RetryInterval) {
            if (_data->ShouldKeepCached()) DownloadRegion();
            _lastRetry = now;
        }
    }
}

// Works out which pin was tapped from the toggle now reporting its change, so one handler serves
// all the mission toggles. The old type is read before anything is written, since the tutorial
// case at the end needs it.
void Region::ToggleValueChanged() {
    const auto toggle = engine::Toggle::Current();
    if (!toggle) return;
    const auto pin = toggle->GetComponent<MapMissionPin>();
    if (!pin) return;
    const auto old = _data->SelectedLevelType();
    if (old && *old == pin->Type() && _data->SelectedRepetitionIndex() == pin->RepetitionIndex()) {
        // A selected pin stays selected when tapped again.
        if (!toggle->Value()) toggle->SetValue(true);
        return;
    }
    // A toggle going off carries no choice; only the one going on is written to the data.
    if (!toggle->Value()) return;
    _data->SetSelectedLevelType(pin->Type());
    // Pins whose index lies outside the region's repetition levels change the type but leave the
    // stored index alone.
    if (pin->RepetitionIndex() >= 0 && pin->RepetitionIndex() < _data->RepetitionLevels().Count()) {
        _data->SetSelectedRepetitionIndex(pin->RepetitionIndex());
    }
    // During the arena's map tutorial the tap must not change the mission type, so the previous
    // one is put back.
    if (App::beTutorialMapPVP) _data->SetSelectedLevelType(old);
}

}  // namespace Menu
