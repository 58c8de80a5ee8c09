/*
 * Fills region pages with pins and connects them to their page. For each page it instantiates a
 * template under every anchor that has one, then searches below the same anchors for toggles and
 * pins and hands them to the Region. Creation has to come before that search, and the search
 * before the page can show its selection. Nothing checks for pins made earlier, so a second run
 * would add another set and subscribe the toggles again.
 */
#include "game/menus/map/RegionsPinsPopulator.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/ScrollBase.h"
#include "engine/widgets/toolkit/Toggle.h"
#include "game/menus/map/MapMissionPin.h"
#include "game/menus/map/MapMissionPinMostWanted.h"
#include "game/menus/map/MapTimeLimitedEventPin.h"
#include "game/offers/flow/TutorialPopups.h"

namespace Menu {

REGISTER_TYPE(RegionsPinsPopulator);

void RegionsPinsPopulator::PinPrefab::Reflect(engine::Type<PinPrefab>& type) {
    type.Field("pinInstance", &PinPrefab::pinInstance).Field("pinType", &PinPrefab::pinType);
}

void RegionsPinsPopulator::Reflect(engine::Type<RegionsPinsPopulator>& type) {
    using Self = RegionsPinsPopulator;
    type.Field("_pinPrefabs", &Self::_pinPrefabs)
        .Field("_tutorialPopups", &Self::_tutorialPopups)
        .Field("_mapsScrollView", &Self::_mapsScrollView);
}

RegionsPinsPopulator::PinPrefab RegionsPinsPopulator::PrefabOf(Region::PinType type) const {
    for (const PinPrefab& prefab : _pinPrefabs) {
        if (prefab.pinType == type) return prefab;
    }
    return {};
}

void RegionsPinsPopulator::Init() {
    CreateRegionPins();
    if (_tutorialPopups) {
        // Runs after the pages are filled, because the most-wanted pins it collects are among
        // those just created. Inactive ones are included, so pins on hidden pages are handed over
        // too.
        _tutorialPopups->MostWantedPins(
            Object().GetComponentsInChildren<MapMissionPinMostWanted>(engine::Inactive::Include));
    }
}

void RegionsPinsPopulator::CreateRegionPins() {
    for (const auto& region : Object().GetComponentsInChildren<Region>(engine::Inactive::Include)) {
        CreatePins(*region);
    }
}

void RegionsPinsPopulator::CreatePins(Region& region) {
    // Region 0 and pages without anchors are left whole as they are: no pins are made, and no
    // toggles are subscribed or handed over here.
    if (region.RegionNumber() == 0 || region.Pins().empty()) return;
    using Type = Region::PinType;
    for (const auto& entry : engine::EnumTable::Of<Type>().Entries()) {
        const auto type = static_cast<Type>(entry.value);
        if (type == Type::StarterPack) continue;
        const auto anchor = region.GetPinWaypoint(type).pinTransform;
        // A kind is made only when both its template and its anchor exist, so a page leaves out a
        // pin simply by having no anchor for it.
        if (PrefabOf(type).pinInstance && anchor) CreatePinByType(type, *anchor);
    }

    const auto toggleBelow = [&](Type type) -> engine::Ref<engine::Toggle> {
        const auto anchor = region.GetPinWaypoint(type).pinTransform;
        // Null when the page has no such anchor or nothing below it carries a toggle; the page's
        // setters receive that null as it is.
        return anchor ? anchor->GetComponentInChildren<engine::Toggle>(engine::Inactive::Include) : nullptr;
    };
    const engine::Ref<Region> page = &region;
    // These five kinds choose a mission to play. The other kinds are not connected to
    // ToggleValueChanged.
    for (const Type type :
         {Type::MainRepetition, Type::SecondaryRepetition, Type::DailyMission, Type::Special, Type::Main}) {
        if (const auto toggle = toggleBelow(type)) {
            toggle->Changed.Add(&region, [page] { page->ToggleValueChanged(); });
        }
    }
    // The order matters: Region::ShowSelection compares the place in this list with the selected
    // repetition index, so the main one answers to 0 and the secondary one to 1.
    region.SetRepetitionMissionToggles({toggleBelow(Type::MainRepetition), toggleBelow(Type::SecondaryRepetition)});
    region.SetDailyMissionToggle(toggleBelow(Type::DailyMission));
    // The type_identity argument carries the pin class, which lets the lambda deduce it at each
    // call.
    const auto pinBelow = [&]<class Pin>(Type type, std::type_identity<Pin>) -> engine::Ref<Pin> {
        const auto anchor = region.GetPinWaypoint(type).pinTransform;
        return anchor ? anchor->GetComponentInChildren<Pin>(engine::Inactive::Include) : nullptr;
    };
    region.SetMissionPinNormal(pinBelow(Type::Main, std::type_identity<MapMissionPinNormal>{}));
    region.SetMissionPinSpecial(pinBelow(Type::Special, std::type_identity<MapMissionPinSpecial>{}));
    if (const auto eventPin = pinBelow(Type::TimeEvent, std::type_identity<MapTimeLimitedEventPin>{})) {
        // Activating the event pin lets its own OnEnable decide whether it stays visible.
        eventPin->Object().SetActive(true);
    }
}

engine::Ref<engine::SceneObject> RegionsPinsPopulator::CreatePinByType(Region::PinType type,
                                                                       engine::SceneObject& parent) {
    // Drags reach the map's scroll view from everything below it, so a drag that starts on a pin scrolls the map
    // without anything to point at the view.
    const auto pin = engine::Instantiate(PrefabOf(type).pinInstance, &parent);
    // Clears any offset, rotation or scale of the template, so the pin sits exactly on its anchor.
    pin->SetLocalPose({}, glm::identity<engine::Quaternion>(), engine::Vector3(1));
    return pin;
}

}  // namespace Menu
