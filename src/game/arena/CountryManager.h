/*
 * Holds the authored tables of the arena and the queries over them, reached through one shared
 * instance. The row types carry their data with small helpers for localized or scaled values, and
 * the manager picks the row. Queries that return a pointer lend a row of the public lists: the
 * caller doesn't own it, and changing the list may leave it dangling.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/arena/PVPGrade.h"
#include "game/content/items/LItemData.h"

namespace engine {
class Texture;
}
class WeaponData;

/// The arena's fixed content: countries, grade rows, arena levels and world-rank rewards.
class CountryManager : public engine::Component {
public:
    struct CountryDetailConfig {
        static void Reflect(engine::Type<CountryDetailConfig>& type);
        std::string _countryTag;
        std::string _country;
        // "{0}" stands for _country and is filled in by GetCountryName, so one pattern serves all
        // rows.
        std::string _countryNameStr = "Country_{0}";
        engine::Ref<engine::Texture> _countryFlag;
    };

    // A band of world ranks with both ends included. Bands are tried in list order, and the last
    // one also takes the ranks that no band matches.
    struct RankRewardData {
        static void Reflect(engine::Type<RankRewardData>& type);
        int RewardHardAmount() const { return _rewardHardAmount; }
        int RewardSoftAmount() const;

        int _rankMin = 0;
        /// -1 for a band without an end.
        int _rankMax = 0;
        engine::Ref<WeaponData> _rewardWeaponData;
        bool beSpecial = false;
        int _rewardHardAmount = 0;
        int _rewardSoftAmount = 0;
    };

    struct PVPLevelInfoConfig {
        static void Reflect(engine::Type<PVPLevelInfoConfig>& type);
        std::string PVPLevelName() const;
        int PVPLevelUpExp() const;

        int _pvpLevel = 0;
        std::string _pvpLevelName;
        engine::Ref<engine::Texture> _pvpLevelTexture;
    };

    // One row covers several PVPGrade values that share a name, texture and reward;
    // _gradeRangeList says which.
    struct PVPRankGradeInfoConfig {
        struct GradeIndex {
            static void Reflect(engine::Type<GradeIndex>& type);
            PVPGrade _grade = PVPGrade::青铜5;
            // The number shown after the grade's name, not a position in the list.
            int _index = 5;
        };
        static void Reflect(engine::Type<PVPRankGradeInfoConfig>& type);

        std::optional<GradeIndex> HasGrade(PVPGrade grade) const;
        std::string GradeName() const;
        std::string GetGradeItemName(PVPGrade grade) const;

        // Also the key under which the row's reward is marked as claimed, so it should be unique
        // per row, and changing it detaches existing claims.
        int _gradeIndex = 0;
        std::vector<GradeIndex> _gradeRangeList;
        engine::Ref<engine::Texture> _gradeTexture;
        std::string _gradeNameStr;
        std::vector<LItemData> _reachRewardList;
        // Read as 0 for a grade that no row holds.
        int _settleBaseSoftRewardNum = 0;
    };

    static void Reflect(engine::Type<CountryManager>& type);
    static engine::Ref<CountryManager> Instance() { return _instance; }

    std::string GetCountryName(const std::string& country) const;
    engine::Ref<engine::Texture> GetCountryFlag(const std::string& country) const;
    std::string GetDefaultCountry() const;
    bool CheckPVPUserSelf(const std::string& uid) const;

    int GetPVPGradeIndex(PVPGrade grade) const;
    std::string GetPVPGradeName(PVPGrade grade) const;
    std::string GetPVPGradeItemName(PVPGrade grade) const;
    engine::Ref<engine::Texture> GetPVPGradeTexture(PVPGrade grade) const;
    int GetPVPRankGradeSettleRewardSoft(PVPGrade grade) const;
    /// Grants the reward of the first unclaimed row that holds the grade; none when there is no such row.
    std::optional<std::vector<LItemData>> GetPVPGradeUPReward(PVPGrade curGrade) const;

    // Null for a level that has no row; unlike the rank bands, there is no fallback.
    const PVPLevelInfoConfig* GetPVPLevelInfo(int lv) const;
    /// None only for an empty band list.
    const RankRewardData* GetRankRewardData(int rankI) const;
    // Keeps no record of the payout, so calling it twice pays twice.
    void AddWorldRankRewardData(const RankRewardData& data) const;

    std::vector<CountryDetailConfig> countryDetails;
    std::vector<RankRewardData> rankRewardDataList;
    std::vector<PVPLevelInfoConfig> pvpLevelInfoDataList;
    std::vector<PVPRankGradeInfoConfig> pvpRankGradeInfoConfigList;

protected:
    void OnWake() override;

private:
    const PVPRankGradeInfoConfig* RowOf(PVPGrade grade) const;

    // Set in OnWake, and null before that.
    static inline engine::Ref<CountryManager> _instance;
};
