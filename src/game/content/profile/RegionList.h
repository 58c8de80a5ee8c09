#pragma once

#include <string>
#include <vector>

#include "game/content/levels/RegionData.h"

namespace UserSelf {

/// The player's regions in order, with the selected one. The events of all levels and regions meet here, and
/// completing a region's last special level unlocks the next.
class RegionList : public engine::Entity, public Framework::ISaveable {
public:
    using Region = engine::Ref<RegionData>;
    using Level = engine::Ref<LevelData>;
    using OptionalType = RegionData::OptionalType;

    NESTED_ENUM(SaveTag, SelectIndex);

    explicit RegionList(std::vector<Region> regions);

    engine::Event<Region> RegionUnlocked;
    /// Old region, new region.
    engine::Event<Region, Region> SelectedRegionChanged;
    engine::Event<Region, LevelData::Type, Level> RegionLevelCompleted;
    engine::Event<Region, LevelData::Type, Level> RegionLevelWillWin;
    engine::Event<Region, LevelData::Type, Level> RegionLevelWon;
    engine::Event<Region, LevelData::Type, Level> RegionLevelFailed;
    /// Region, kind, old level, new level.
    engine::Event<Region, OptionalType, Level, Level> RegionSelectedLevelChanged;
    /// Region, old kind, new kind.
    engine::Event<Region, OptionalType, OptionalType> RegionSelectedLevelTypeChanged;

    int Count() const { return static_cast<int>(_regions.size()); }
    /// Throws std::out_of_range outside the list.
    Region operator[](int number) const { return _regions.at(number); }
    Region operator[](const std::string& uniqueId) const;
    /// -1 for a region of another list.
    int IndexOf(const RegionData* region) const;
    bool Contains(const RegionData* region) const { return IndexOf(region) >= 0; }
    auto begin() const { return _regions.begin(); }
    auto end() const { return _regions.end(); }

    /// The last unlocked region.
    Region Top() const;
    Region RegionForTier(int tier) const { return _regions.at(engine::Clamp(tier - 1, 0, Count() - 1)); }
    std::vector<Level> AllLevels() const;
    std::vector<Level> AllSpecialLevels() const;
    Level FindUniqueIdLevel(const std::string& uniqueId) const;

    Region Selected() const { return _regions.at(_selectedIndex); }
    /// Throws std::invalid_argument for none and for a region of another list.
    void SetSelected(Region region);
    OptionalType SelectedLevelType() const { return Selected()->SelectedLevelType(); }
    void SetSelectedLevelType(OptionalType type) { Selected()->SetSelectedLevelType(type); }
    engine::Ref<LevelList> SelectedLevelList() const { return Selected()->SelectedLevelList(); }
    void SetSelectedLevelList(const LevelList* list);
    Level SelectedLevel() const { return Selected()->SelectedLevel(); }
    /// Selects its region too, and saves the game.
    void SetSelectedLevel(Level level);

    static bool CanPushToHistory(const LevelData* level);
    /// The level to go back to.
    Level PreviousSelectedLevel(bool pop);

    void UnlockNextRegion(const RegionData* region);
    /// For gift codes: marks the missions of that many regions completed, without events or rewards, and saves the
    /// game. The regions after them open at the next load.
    void UnlockRegion(int count);

    void Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) override;
    Framework::SaveValue Save(const Framework::SaveDocument& document) override;

private:
    void Relay(Region region);
    void OnLevelCompleted(Region region, LevelData::Type type, Level level);
    void OnLevelWon(Region region, LevelData::Type type, Level level);
    int LoadedSelection(const Framework::SaveValue& save) const;

    std::vector<Region> _regions;
    int _selectedIndex = 0;
    std::vector<Level> _levelHistory;
};

}  // namespace UserSelf
