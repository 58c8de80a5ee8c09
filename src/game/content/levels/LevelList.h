#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "game/content/levels/LevelData.h"

/// RegionData::LevelList: the levels of one kind in one region. It numbers them, relays their events, keeps the
/// selected one, and saves their progress by position.
class LevelList : public engine::Entity, public Framework::ISaveable {
public:
    using Level = engine::Ref<LevelData>;

    NESTED_ENUM(SaveTag, Levels);

    LevelList(engine::Ref<RegionData> region, LevelData::Type levelType, std::vector<Level> levels);

    engine::Event<Level> LevelCompleted;
    engine::Event<Level> LevelWillWin;
    engine::Event<Level> LevelWon;
    engine::Event<Level> LevelFailed;
    /// Old level, new level.
    engine::Event<Level, Level> SelectedChanged;

    engine::Ref<RegionData> Region() const { return _region; }
    LevelData::Type LevelType() const { return _levelType; }

    int Count() const { return static_cast<int>(_levels.size()); }
    /// Throws std::out_of_range outside the list.
    Level operator[](int number) const { return _levels.at(number); }
    Level operator[](const std::string& uniqueId) const;
    /// -1 for a level of another list.
    int IndexOf(const LevelData* level) const;
    bool Contains(const LevelData* level) const { return IndexOf(level) >= 0; }
    Level Last() const { return _levels.empty() ? nullptr : _levels.back(); }
    auto begin() const { return _levels.begin(); }
    auto end() const { return _levels.end(); }

    Level Selected() const { return _selected; }
    /// Throws std::invalid_argument for a level of another list.
    void SetSelected(Level level);

    /// The furthest level reached; none for an empty list.
    Level Top() const;
    /// The levels that can be played and are not completed yet.
    std::vector<Level> Unlocked() const;
    std::vector<Level> UnlockedAndCompleted() const;
    Level FirstNotCompleted() const;
    bool IsAllCompleted() const { return !FirstNotCompleted(); }
    /// False outside the list.
    bool IsLevelComplete(int number) const;

    void Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) override;
    Framework::SaveValue Save(const Framework::SaveDocument& document) override;
    /// Reads the older form: an object keyed by `levelIds`, which name the levels in order.
    void LegacyLoad(const Framework::SaveValue& save, const Framework::SaveDocument& document,
                    std::span<const std::string_view> levelIds,
                    const std::function<std::string(const std::string&)>& idRemap = {});

private:
    void OnLevelWon(Level level);
    bool IsReached(int number) const { return number == 0 || IsLevelComplete(number - 1); }
    void SelectTopAfterLoad();

    engine::Ref<RegionData> _region;
    LevelData::Type _levelType;
    std::vector<Level> _levels;
    Level _selected;
};
