/*
 * Lays out the mission pins of a region card and marks the chosen kind. SetInit turns the
 * configured entries into pins, and ShowPins compares each listed pin with the selection held by
 * the region's data. A tap goes to the callback set on the pin, with the pin's kind and slot;
 * SetSelectLevelType writes such a choice into the region's data and redraws the card.
 */
#include "game/menus/canvas/map/RegionItemUI.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/canvas/CanvasToggle.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"

namespace Menu {

REGISTER_TYPE(UMapMissionPin);
REGISTER_TYPE(RegionItemUI);

namespace {

LevelData::Type TypeOf(MissionPinUIConfig::MissionType kind) {
    using enum MissionPinUIConfig::MissionType;
    switch (kind) {
        case 主线: return LevelData::Type::Normal;
        case 绝密任务: return LevelData::Type::Special;
        case 每日任务: return LevelData::Type::Daily;
        // The six remaining kinds all become Repetition and differ only by the configured
        // repetitionIndex: 爆头 with index 2 becomes Repetition in slot 2.
        default: return LevelData::Type::Repetition;
    }
}

}  // namespace

void UMapMissionPin::Reflect(engine::Type<UMapMissionPin>& type) {
    type.Base<MapMissionPin>().Field("_toggle", &UMapMissionPin::_toggle);
    type.Method("OnClickToSelect", &UMapMissionPin::OnClickToSelect);
}

void UMapMissionPin::SetLevelType(LevelData::Type type, int repetitionIndex) {
    _levelType = type;
    _repetitionIndex = repetitionIndex;
}

void UMapMissionPin::OnClickToSelect() {
    // A tap on a pin without a callback does nothing.
    if (_selectAction) _selectAction(_levelType, _repetitionIndex);
}

void MissionPinUIConfig::Reflect(engine::Type<MissionPinUIConfig>& type) {
    type.Field("missionType", &MissionPinUIConfig::missionType)
        .Field("repetitionIndex", &MissionPinUIConfig::repetitionIndex)
        .Field("localPostion", &MissionPinUIConfig::localPostion);
}

void RegionItemUIConfig::Reflect(engine::Type<RegionItemUIConfig>& type) {
    type.Field("regionItemUI", &RegionItemUIConfig::regionItemUI)
        .Field("missionPinUIList", &RegionItemUIConfig::missionPinUIList);
}

void RegionItemUI::MissionPinUI::Reflect(engine::Type<MissionPinUI>& type) {
    type.Field("pinType", &MissionPinUI::pinType)
        .Field("RepetitionIndex", &MissionPinUI::RepetitionIndex)
        .Field("missionPin", &MissionPinUI::missionPin);
}

void RegionItemUI::Reflect(engine::Type<RegionItemUI>& type) {
    type.Base<Region>().Field("regionShow", &RegionItemUI::regionShow).Field("waitShow", &RegionItemUI::waitShow);
    type.Field("missionPinList", &RegionItemUI::missionPinList);
}

void RegionItemUI::ShowPins() {
    ShowLock();
    const auto region = Data();
    const auto type = region->SelectedLevelType();
    const int slot = region->SelectedRepetitionIndex();
    const auto selectedLevel = App::User()->Regions().SelectedLevel();
    for (const MissionPinUI& entry : missionPinList) {
        if (!entry.missionPin) continue;
        // Kind and slot must both match: with Repetition in slot 1 chosen, an entry for Repetition
        // in slot 0 stays unmarked. Without a chosen kind no pin is marked.
        entry.missionPin->SetSelected(type && *type == entry.pinType && entry.RepetitionIndex == slot);
        if (selectedLevel) entry.missionPin->SetLevelName(selectedLevel->Title());
    }
}

void RegionItemUI::SetInit(const RegionItemUIConfig& config) {
    const auto& pins = config.missionPinUIList;
    // Hides the surplus: with 3 configured pins on a card of 5, entries 3 and 4 go. This precedes
    // the return below, so it happens even when there is no first pin to clone.
    for (std::size_t i = pins.size(); i < missionPinList.size(); ++i) {
        if (missionPinList[i].missionPin) missionPinList[i].missionPin->Object().SetActive(false);
    }
    if (missionPinList.empty() || !missionPinList[0].missionPin) return;
    const engine::Ref<engine::SceneObject> first = &missionPinList[0].missionPin->Object();
    for (std::size_t i = 0; i < pins.size(); ++i) {
        if (i >= missionPinList.size()) {
            const engine::Ref<engine::SceneObject> clone = engine::Instantiate(first, &*first->Parent());
            // Gives the clone the first pin's rotation and scale; its position is replaced by the
            // configured one below.
            clone->SetLocalPose(first->LocalPosition(), first->LocalRotation(), first->LocalScale());
            missionPinList.push_back({LevelData::Type::Normal, 0, clone->template GetComponent<UMapMissionPin>()});
        }
        // This reference is taken after the push_back, which may move the vector's elements.
        const auto& pin = missionPinList[i].missionPin;
        const LevelData::Type type = TypeOf(pins[i].missionType);
        pin->SetLevelType(type, type == LevelData::Type::Repetition ? pins[i].repetitionIndex : 0);
        // Brings back a pin that an earlier, shorter configuration had hidden.
        pin->Object().SetActive(true);
        pin->Object().SetLocalPosition({pins[i].localPostion, 0});
    }
}

void RegionItemUI::SetSelectLevelType(LevelData::Type type, int repetitionIndex) {
    Data()->SetSelectedLevelType(type);
    // An index out of range still changes the kind but keeps the old slot: with 3 repetition
    // levels, 0 to 2 are stored and 3 is not.
    if (repetitionIndex >= 0 && repetitionIndex < Data()->RepetitionLevels().Count()) {
        Data()->SetSelectedRepetitionIndex(repetitionIndex);
    }
    UpdateUI();
}

void RegionItemUI::SetWait(bool wait) {
    if (waitShow) waitShow->SetActive(wait);
    if (regionShow) regionShow->SetActive(!wait);
}

}  // namespace Menu
