/*
 * Looks up the arena's authored rows by country code, grade, level or world rank, and pays out the
 * rewards they hold. A lookup scans its list from the front and the first match wins, so the order
 * of rows matters wherever they overlap. Grade queries that only read go through RowOf and supply
 * their own fallback when no row holds the grade. Claiming a grade reward also reads and writes
 * the claim record in PVPDataManager, while the world-rank payout keeps no record of its own. The
 * lists are not changed here, so pointers into them stay good as long as nobody else edits them.
 */
#include "game/arena/CountryManager.h"

#include "engine/assets/Texture.h"
#include "engine/core/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/services/Device.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/arena/PVPDataManager.h"
#include "game/arena/ranks/PVPRequestUrl.h"
#include "game/content/profile/Profile.h"
#include "game/content/rewards/BaseDataUtils.h"
#include "game/content/weapons/WeaponData.h"
#include "game/sdk/USDKUtils.h"

REGISTER_TYPE(CountryManager);

void CountryManager::CountryDetailConfig::Reflect(engine::Type<CountryDetailConfig>& type) {
    type.Field("_countryTag", &CountryDetailConfig::_countryTag)
        .Field("_country", &CountryDetailConfig::_country)
        .Field("_countryNameStr", &CountryDetailConfig::_countryNameStr)
        .Field("_countryFlag", &CountryDetailConfig::_countryFlag);
}

void CountryManager::RankRewardData::Reflect(engine::Type<RankRewardData>& type) {
    type.Field("_rankMin", &RankRewardData::_rankMin)
        .Field("_rankMax", &RankRewardData::_rankMax)
        .Field("_rewardWeaponData", &RankRewardData::_rewardWeaponData)
        .Field("beSpecial", &RankRewardData::beSpecial)
        .Field("_rewardHardAmount", &RankRewardData::_rewardHardAmount)
        .Field("_rewardSoftAmount", &RankRewardData::_rewardSoftAmount);
}

void CountryManager::PVPLevelInfoConfig::Reflect(engine::Type<PVPLevelInfoConfig>& type) {
    type.Field("_pvpLevel", &PVPLevelInfoConfig::_pvpLevel)
        .Field("_pvpLevelName", &PVPLevelInfoConfig::_pvpLevelName)
        .Field("_pvpLevelTexture", &PVPLevelInfoConfig::_pvpLevelTexture);
}

void CountryManager::PVPRankGradeInfoConfig::GradeIndex::Reflect(engine::Type<GradeIndex>& type) {
    type.Field("_grade", &GradeIndex::_grade).Field("_index", &GradeIndex::_index);
}

void CountryManager::PVPRankGradeInfoConfig::Reflect(engine::Type<PVPRankGradeInfoConfig>& type) {
    type.Field("_gradeIndex", &PVPRankGradeInfoConfig::_gradeIndex)
        .Field("_gradeRangeList", &PVPRankGradeInfoConfig::_gradeRangeList)
        .Field("_gradeTexture", &PVPRankGradeInfoConfig::_gradeTexture)
        .Field("_gradeNameStr", &PVPRankGradeInfoConfig::_gradeNameStr)
        .Field("_reachRewardList", &PVPRankGradeInfoConfig::_reachRewardList)
        .Field("_settleBaseSoftRewardNum", &PVPRankGradeInfoConfig::_settleBaseSoftRewardNum);
}

void CountryManager::Reflect(engine::Type<CountryManager>& type) {
    type.Field("countryDetails", &CountryManager::countryDetails)
        .Field("rankRewardDataList", &CountryManager::rankRewardDataList)
        .Field("pvpLevelInfoDataList", &CountryManager::pvpLevelInfoDataList)
        .Field("pvpRankGradeInfoConfigList", &CountryManager::pvpRankGradeInfoConfigList);
}

// Instance() is null until this has run. If a second manager wakes, it takes the place of the
// first.
void CountryManager::OnWake() {
    _instance = this;
}

int CountryManager::RankRewardData::RewardSoftAmount() const {
    // Only the soft amount is scaled by BaseDataUtils; the hard amount is paid as authored. Show
    // and grant this result, not the raw field, or the two will differ.
    return BaseDataUtils::CountMulByLevel(2, _rewardSoftAmount);
}

std::string CountryManager::PVPLevelInfoConfig::PVPLevelName() const {
    return engine::Localization::Get(_pvpLevelName);
}

int CountryManager::PVPLevelInfoConfig::PVPLevelUpExp() const {
    return PVPDataManager::LevelUpExp(_pvpLevel);
}

// Returns a copy of the entry rather than a bool, because GetGradeItemName needs the entry's
// _index as well as the fact that it exists.
std::optional<CountryManager::PVPRankGradeInfoConfig::GradeIndex> CountryManager::PVPRankGradeInfoConfig::HasGrade(
    PVPGrade grade) const {
    for (const GradeIndex& entry : _gradeRangeList) {
        if (entry._grade == grade) return entry;
    }
    return std::nullopt;
}

std::string CountryManager::PVPRankGradeInfoConfig::GradeName() const {
    return engine::Localization::Get(_gradeNameStr);
}

std::string CountryManager::PVPRankGradeInfoConfig::GetGradeItemName(PVPGrade grade) const {
    const auto entry = HasGrade(grade);
    // An entry with _index 3 gives the localized name followed directly by "3". A grade outside
    // this row gives the "未配置" marker and the enum name, which makes the gap in the data visible
    // on screen.
    return entry ? GradeName() + std::to_string(entry->_index) : "未配置" + engine::EnumName(grade);
}

std::string CountryManager::GetCountryName(const std::string& country) const {
    for (const CountryDetailConfig& row : countryDetails) {
        if (row._country != country) continue;
        // Works on a copy, so the authored pattern survives. With the default pattern, "JP" gives
        // the key "Country_JP". Only the first "{0}" is replaced, and a key without one is looked
        // up as it stands.
        std::string key = row._countryNameStr;
        if (const size_t at = key.find("{0}"); at != std::string::npos) key.replace(at, 3, country);
        return engine::Localization::Get(key);
    }
    return "未配置  " + country;
}

engine::Ref<engine::Texture> CountryManager::GetCountryFlag(const std::string& country) const {
    for (const CountryDetailConfig& row : countryDetails) {
        if (row._country == country) return row._countryFlag;
    }
    return nullptr;
}

std::string CountryManager::GetDefaultCountry() const {
    using enum engine::SystemLanguage;
    // Built once, on the first call. A language needs an entry here only if its country is not the
    // final fallback.
    static const std::vector<std::pair<engine::SystemLanguage, std::string_view>> kByLanguage = {
        {Afrikaans, "ZA"},  {Arabic, "SA"},   {Belarusian, "BY"}, {Dutch, "NL"},     {English, "GB"},
        {Finnish, "FI"},    {French, "FR"},   {German, "DE"},     {Greek, "GR"},     {Hungarian, "HU"},
        {Indonesian, "ID"}, {Italian, "IT"},  {Japanese, "JP"},   {Korean, "KR"},    {Norwegian, "NO"},
        {Portuguese, "PT"}, {Romanian, "RO"}, {Russian, "RU"},    {Spanish, "ES"},   {Swedish, "SE"},
        {Thai, "TH"},       {Turkish, "TR"},  {Ukrainian, "UA"},  {Vietnamese, "VN"}};
    // The device's own language, not the one the game picked for its texts.
    const engine::SystemLanguage language = engine::Device::Get().language;
    for (const auto& [name, code] : kByLanguage) {
        if (name == language) return std::string(code);
    }
    // Reached by each language without an entry above, Chinese among them.
    return "CN";
}

bool CountryManager::CheckPVPUserSelf(const std::string& uid) const {
    // In the editor the player is whoever the rank client says it is, so its uid is compared
    // instead of the SDK's. Without a client nobody counts as the player.
    if (engine::Device::Get().isEditor) return PVPRequestUrl::instance && uid == PVPRequestUrl::instance->uid;
    return uid == USDKUtils::UUser::UID();
}

// Points into pvpRankGradeInfoConfigList, so the result must not be kept across a change to that
// list. Null means that no row lists the grade, and the callers below each handle it.
const CountryManager::PVPRankGradeInfoConfig* CountryManager::RowOf(PVPGrade grade) const {
    for (const PVPRankGradeInfoConfig& row : pvpRankGradeInfoConfigList) {
        if (row.HasGrade(grade)) return &row;
    }
    return nullptr;
}

int CountryManager::GetPVPGradeIndex(PVPGrade grade) const {
    if (const auto* row = RowOf(grade)) return row->_gradeIndex;
    // An unlisted grade counts as the first row, just as the name lookups below fall back to the
    // first grade's text.
    return pvpRankGradeInfoConfigList.empty() ? 0 : pvpRankGradeInfoConfigList.front()._gradeIndex;
}

std::string CountryManager::GetPVPGradeName(PVPGrade grade) const {
    const auto* row = RowOf(grade);
    return row ? row->GradeName() : engine::Localization::Get("PVPGradeName1");
}

std::string CountryManager::GetPVPGradeItemName(PVPGrade grade) const {
    const auto* row = RowOf(grade);
    return row ? row->GetGradeItemName(grade) : engine::Localization::Get("PVPGradeName1");
}

engine::Ref<engine::Texture> CountryManager::GetPVPGradeTexture(PVPGrade grade) const {
    const auto* row = RowOf(grade);
    return row ? row->_gradeTexture : nullptr;
}

int CountryManager::GetPVPRankGradeSettleRewardSoft(PVPGrade grade) const {
    const auto* row = RowOf(grade);
    return row ? row->_settleBaseSoftRewardNum : 0;
}

std::optional<std::vector<LItemData>> CountryManager::GetPVPGradeUPReward(PVPGrade curGrade) const {
    const auto manager = PVPDataManager::Instance();
    for (const PVPRankGradeInfoConfig& row : pvpRankGradeInfoConfigList) {
        // Claims are kept by _gradeIndex, not by PVPGrade: all grades of a row share one claim,
        // and so would two rows with the same index. A claimed row is passed over, and the search
        // goes on to later rows that hold the grade.
        if (!row.HasGrade(curGrade) || manager->CheckGetRankGradeReward(row._gradeIndex)) continue;
        BaseDataUtils::AddLItemData(row._reachRewardList);
        // The claim is recorded right after the grant. Without it, the next call would pay the
        // same row again.
        manager->SetGetRankGradeReward(row._gradeIndex);
        return row._reachRewardList;
    }
    return std::nullopt;
}

const CountryManager::PVPLevelInfoConfig* CountryManager::GetPVPLevelInfo(int lv) const {
    for (const PVPLevelInfoConfig& row : pvpLevelInfoDataList) {
        if (row._pvpLevel == lv) return &row;
    }
    return nullptr;
}

const CountryManager::RankRewardData* CountryManager::GetRankRewardData(int rankI) const {
    for (const RankRewardData& band : rankRewardDataList) {
        // Both ends belong to the band. An open band with _rankMax -1 fails this test for every
        // positive rank and is reached only through the fallback below.
        if (band._rankMin <= rankI && rankI <= band._rankMax) return &band;
    }
    // With a last band of 101 to -1, rank 250 matches nothing above and lands here. The open band
    // must therefore be the last one. Ranks in a gap between bands, or below the first, get the
    // last band too.
    return rankRewardDataList.empty() ? nullptr : &rankRewardDataList.back();
}

// Pays on each call without checking for an earlier payout, so the caller must make sure it is
// called once per reward. The weapon is optional; the currencies are added even when they are 0.
void CountryManager::AddWorldRankRewardData(const RankRewardData& data) const {
    auto& user = *App::User();
    if (data._rewardWeaponData) data._rewardWeaponData->AddAmount(1);
    user.AddHardCurrency(data.RewardHardAmount());
    user.AddSoftCurrency(data.RewardSoftAmount());
}
