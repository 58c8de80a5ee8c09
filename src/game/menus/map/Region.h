#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/content/levels/RegionData.h"

class RegionDownloadStatus;

namespace engine {
class TextureFace;
class Toggle;
}  // namespace engine

namespace Menu {

class MapMissionPinNormal;
class MapMissionPinSpecial;

/// One region's page of the map: its lock, its background, its download and the pins that choose its missions.
/// Only the selected page and its neighbours are kept up to date.
class Region : public engine::Component {
public:
    NESTED_ENUM(PinType, Main, Special, MainRepetition, SecondaryRepetition, MostWanted, DailyMission, TimeEvent,
                Tournament, StarterPack);

    struct PinPosition {
        static void Reflect(engine::Type<PinPosition>& type);

        engine::Ref<engine::SceneObject> pinTransform;
        PinType pinType = PinType::Main;
    };

    static constexpr float RetryInterval = 2.0f;

    static void Reflect(engine::Type<Region>& type);

    engine::Ref<RegionData> Data() const { return _data; }
    int RegionNumber();
    const std::vector<PinPosition>& Pins() const { return _regionPinsWaypoints; }
    std::vector<PinPosition>& PinWayPoints() { return _regionPinsWaypoints; }
    /// The first anchor of that kind, or an empty one.
    PinPosition GetPinWaypoint(PinType type) const;

    void SetMissionPinNormal(engine::Ref<MapMissionPinNormal> pin) { _normalMissionPin = pin; }
    void SetMissionPinSpecial(engine::Ref<MapMissionPinSpecial> pin) { _specialMissionPin = pin; }
    void SetRepetitionMissionToggles(std::array<engine::Ref<engine::Toggle>, 2> toggles) {
        _repetitionMissionTypeToggles = {toggles.begin(), toggles.end()};
    }
    void SetDailyMissionToggle(engine::Ref<engine::Toggle> toggle) { _dailyMissionTypeToggle = toggle; }

    void UpdateUI();
    void SetRegionData(engine::Ref<RegionData> region);
    void ToggleValueChanged();
    void DownloadRegion();

protected:
    /// The lock and the pins, on a page that is kept up to date.
    virtual void ShowPins();
    void ShowLock();

    void OnWake() override;
    void OnEnable() override { UpdateUI(); }
    void OnFrame() override;
    void OnDestroy() override;

private:
    bool IsMine(const RegionData* region) const { return region == &*_data; }
    bool IsNearSelection();
    void ShowPinLabels();
    void ShowSelection();

    engine::Ref<RegionData> _data;
    engine::Ref<engine::SceneObject> _lockedObject;
    engine::Ref<RegionDownloadStatus> _downloadStatus;
    engine::Ref<engine::TextureFace> _unlockedBackground;
    std::vector<PinPosition> _regionPinsWaypoints;
    engine::Ref<MapMissionPinNormal> _normalMissionPin;
    engine::Ref<MapMissionPinSpecial> _specialMissionPin;
    std::vector<engine::Ref<engine::Toggle>> _repetitionMissionTypeToggles;
    engine::Ref<engine::Toggle> _dailyMissionTypeToggle;
    bool debug = false;

    int _regionNumber = -1;
    float _lastRetry = 0;
    engine::Ref<engine::Texture> _backgroundPicture;
};

}  // namespace Menu
