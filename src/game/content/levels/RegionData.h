#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/content/levels/LevelList.h"

namespace engine {
class Texture;
}

/// A city with one list of levels for each kind, and the player's progress and selection in it.
class RegionData : public engine::Asset, public Framework::ISaveable {
public:
    using LevelList = ::LevelList;
    using Level = engine::Ref<LevelData>;
    using OptionalType = std::optional<LevelData::Type>;

    NESTED_ENUM(SaveTag, Unlocked, Levels, SpecialLevels, RepetitionLevels, DailyLevels, TournamentLevels,
                TimeLimitedEventLevels, Requested, LastTimePlayed, NomalLevelsIndex, SpecialLevelsIndex);

    /// Templates that every person of the region wears.
    struct GlobalAttachments {
        static void Reflect(engine::Type<GlobalAttachments>& type);

        std::vector<engine::Ref<engine::SceneObject>> AttachToHead;
        std::vector<engine::Ref<engine::SceneObject>> AttachToBody;
        std::vector<engine::Ref<engine::SceneObject>> AttachToLeftHand;
        std::vector<engine::Ref<engine::SceneObject>> AttachToRightHand;
        std::vector<engine::Ref<engine::SceneObject>> AttachToBelly;
    };

    static void Reflect(engine::Type<RegionData>& type);

    engine::Event<> Unlocked;
    engine::Event<LevelData::Type, Level> LevelCompleted;
    engine::Event<LevelData::Type, Level> LevelWillWin;
    engine::Event<LevelData::Type, Level> LevelWon;
    engine::Event<LevelData::Type, Level> LevelFailed;
    /// Kind, old level, new level.
    engine::Event<OptionalType, Level, Level> SelectedLevelChanged;
    /// Old kind, new kind.
    engine::Event<OptionalType, OptionalType> SelectedLevelTypeChanged;

    std::string Title() const;
    const std::string& UniqueId() const { return _uniqueId; }
    const std::string& SceneName() const { return _sceneName; }
    bool IncludedInBuild() const { return _includeInBuild; }
    const GlobalAttachments& ManGlobalAttachments() const { return _manGlobalAttachments; }
    const GlobalAttachments& WomanGlobalAttachments() const { return _womanGlobalAttachments; }
    /// Its position in the player's region list, which sets it.
    int Number() const { return _number; }
    void SetNumber(int number) { _number = number; }

    // Levels.
    LevelList& operator[](LevelData::Type type) { return _levels.at(static_cast<std::size_t>(type)); }
    LevelList& NormalLevels() { return (*this)[LevelData::Type::Normal]; }
    LevelList& SpecialLevels() { return (*this)[LevelData::Type::Special]; }
    LevelList& RepetitionLevels() { return (*this)[LevelData::Type::Repetition]; }
    LevelList& DailyLevels() { return (*this)[LevelData::Type::Daily]; }
    LevelList& TournamentLevels() { return (*this)[LevelData::Type::WorldTour]; }
    LevelList& TimeLimitedEventLevels() { return (*this)[LevelData::Type::TimeEvent]; }
    LevelList& PVPLevels() { return (*this)[LevelData::Type::PVP]; }
    /// The list that holds the level, if any.
    engine::Ref<LevelList> ListOf(const LevelData* level);
    bool Contains(const LevelList* list) const;
    auto begin() { return _levels.begin(); }
    auto end() { return _levels.end(); }
    std::vector<Level> AllLevels() const;
    Level FindUniqueIdLevel(const std::string& uniqueId) const;
    Level MainRepetitionLevelData() const { return _repetitionLevelsData.at(0); }
    /// The level to show when nothing else is selected.
    Level GetRegionDefaultLevel();

    // Unlocking.
    /// A region without special levels only holds a place, and never unlocks.
    bool IsEmpty() const { return _specialLevelsData.empty(); }
    bool IsUnlocked() const;
    void Unlock();
    /// Wins every normal and special level, rewards included, and saves the game.
    void UnlockRegion();

    // Selection. Selecting a level or a list of another region throws std::invalid_argument.
    OptionalType SelectedLevelType() const { return _selectedLevelType; }
    void SetSelectedLevelType(OptionalType type);
    engine::Ref<LevelList> SelectedLevelList();
    void SetSelectedLevelList(const LevelList* list);
    Level SelectedLevel();
    /// Saves the game.
    void SetSelectedLevel(Level level);
    int SelectedRepetitionIndex() { return RepetitionLevels().IndexOf(RepetitionLevels().Selected()); }
    void SetSelectedRepetitionIndex(int index) { RepetitionLevels().SetSelected(RepetitionLevels()[index]); }

    // Downloadable content.
    engine::DateTime LastTimePlayed() const { return _lastTimePlayed; }
    void OnLevelPlayed(const LevelData* level);
    /// The player asked for the download, and has played here within three days.
    bool IsRequested();
    void SetIsRequested(bool requested);
    bool IsCached();
    bool IsReady() { return IsReadyLevel(nullptr); }
    bool IsReadyLevel(Level level);
    bool IsSceneryCached() const;
    /// True when everything is loaded already.
    bool Request(Level level = nullptr);
    void Cache();
    void Uncache();
    bool ShouldKeepCached() const { return true; }
    engine::Ref<engine::Texture> RegionPreviewPortrait() const { return _regionPreviewPortrait; }
    engine::Ref<engine::Texture> BackgroundPicture() const;
    engine::Ref<engine::Texture> HomePicture() const;
    bool HasCustomHomePicture() const { return !_homePictureName.empty(); }

    void Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) override;
    Framework::SaveValue Save(const Framework::SaveDocument& document) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AddList(LevelData::Type type, const std::vector<Level>& levels);
    void RestoreSelectedLevels();
    void SelectTypeAfterLoad();

    std::string _title;
    std::string _sceneName;
    std::string _uniqueId;
    std::vector<Level> _normalLevelsData;
    std::vector<Level> _specialLevelsData;
    std::vector<Level> _repetitionLevelsData;
    std::vector<Level> _dailyLevelsData;
    std::vector<Level> _tournamentLevelData;
    std::vector<Level> _timeEventLevelData;
    std::vector<Level> _pvpLevelData;
    engine::Ref<engine::Texture> _regionPreviewPortrait;
    std::string _backgroundPictureName;
    std::string _homePictureName;
    GlobalAttachments _manGlobalAttachments;
    GlobalAttachments _womanGlobalAttachments;
    bool _includeInBuild = false;

    /// In the order of LevelData::Type.
    std::deque<LevelList> _levels;
    int _number = -1;
    OptionalType _selectedLevelType;
    bool _isUnlocked = false;
    bool _isRequested = false;
    int _nomalLevelIndex = 0;
    int _specialLevelIndex = 0;
    engine::DateTime _lastTimePlayed;
};
