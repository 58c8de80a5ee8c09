// The rank lists that the arena's screens show, and the fight list of a match.
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "game/app/App.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/app/utils/CollectionUtils.h"
#include "game/arena/CountryManager.h"
#include "game/arena/PVPDataManager.h"
#include "game/arena/PVPVirtualData.h"
#include "game/arena/ranks/CommonPVPRank.h"
#include "game/arena/ranks/PVPRequestUrl.h"
#include "game/content/levels/RegionData.h"
#include "game/content/profile/Profile.h"
#include "game/sdk/USDKUtils.h"

namespace {

constexpr int kMostServerOpponents = 15;
constexpr int kNearWindow = 25;
constexpr int kFarWindow = 50;
constexpr int kFullBoard = 100;
constexpr int kOpenTopScore = 3900;

// Throws instead of returning null, so the callers below can use the result unchecked.
engine::Ref<PVPRequestUrl> Client() {
    const auto client = PVPRequestUrl::instance;
    if (!client) throw std::logic_error("the rank client is missing from the persistent objects");
    return client;
}

/// The account id as a number; an id that is none counts as 0.
std::uint64_t UidNumber(const std::string& uid) {
    // Negative numbers count as 0 too, since the result feeds unsigned remainders.
    const std::optional<std::int64_t> number = engine::TryParseLong(uid);
    return number && *number >= 0 ? static_cast<std::uint64_t>(*number) : 0;
}

// A grade's enum value is the top score of its band: a value of 1300 covers 1200 to 1300, both
// ends included. 王者1 has no upper end and starts above 3900.
bool InBand(int score, PVPGrade grade) {
    const int g = static_cast<int>(grade);
    if (grade == PVPGrade::王者1) return score > kOpenTopScore;
    return g - 100 <= score && score <= g;
}

}  // namespace

int PVPDataManager::GetPVPRank() const {
    return UPlayerUtils::GetInt("SavePVPRank");
}

void PVPDataManager::SetMyRankData(int myRank, int myValue) {
    UPlayerUtils::Save("SavePVPRank", myRank);
    // SetPVPScore may still refuse the value when it is too far from the stored one; the rank is
    // saved either way.
    SetPVPScore(std::max(0, myValue));
}

void PVPDataManager::TakeMyRank(const CommonRankData& answer) {
    // A request that failed says nothing of the player, so it must not make him unranked.
    if (answer.data.empty()) return;
    SetMyRankData(answer.myRank.rankNum, static_cast<int>(answer.myRank.score));
}

void PVPDataManager::GetPVPRankList(engine::Callback<const std::vector<PVPUser>&> callBack) {
    // The request's lambda holds its own copy of the callback, so a second call before the answer
    // arrives doesn't redirect the first.
    _mGetPVPRankListCallBack = callBack;
    Client()->GetPvpUserList({this, [this, callBack](const CommonRankData& answer) {
                                  // An answer without the player's own entry leaves the stored
                                  // rank and score untouched.
                                  if (answer.hasMyRank) {
                                      SetMyRankData(answer.myRank.rankNum, static_cast<int>(answer.myRank.score));
                                  }
                                  std::vector<PVPUser> users;
                                  users.reserve(answer.ranks.size());
                                  for (const CommonRankItem& item : answer.ranks) {
                                      users.push_back(Utils::GetPVPUserInfo(item));
                                  }
                                  if (callBack) callBack(users);
                              }});
}

PVPRankSectionData PVPDataManager::MakeSection(const CommonRankData& answer) const {
    const int rank = GetPVPRank();
    const PVPGrade grade = GetPVPGrade();
    const int count = static_cast<int>(answer.ranks.size());
    const auto tables = CountryManager::Instance();
    // Below rank 100 the window surrounds the player: rank 40 in a list of 100 gives indices 15 to
    // 64, and rank 0 starts at the top. From rank 100 on it lies at the end of the list. An empty
    // answer makes the range empty, so the loop doesn't run.
    const int from = rank < kFullBoard ? std::max(0, rank - kNearWindow) : std::max(0, count - kFarWindow);
    const int to = rank < kFullBoard ? std::min(count, rank + kNearWindow) : count - 1;
    PVPRankSectionData section;
    for (int i = from; i < to; ++i) {
        PVPUser user = Utils::GetPVPUserInfo(answer.ranks.at(static_cast<size_t>(i)));
        // GetPVPUserInfo makes up the series marks from the uid, so the player's own row gets the
        // real ones here.
        if (tables && tables->CheckPVPUserSelf(user.uid)) user.upgradeInfo = GetPVPUpgradeInfo();
        if (!InBand(user.score, grade)) continue;
        // A score equal to the grade's value is at the top of the band and goes into the separate
        // top list.
        std::vector<PVPUser>& list =
            user.score == static_cast<int>(grade) ? section.rankTopList : section.rankNormalList;
        // Each list is numbered from 1 in the order of the answer, which replaces the rank the
        // server gave.
        user.rank = static_cast<int>(list.size()) + 1;
        list.push_back(std::move(user));
    }
    return section;
}

void PVPDataManager::GetPVPRankSection(engine::Callback<const PVPRankSectionData&> callback) {
    mGetPVPRankSectionCallback = callback;
    Client()->GetPvpUserList({this, [this, callback](const CommonRankData& answer) {
                                  // Built before TakeMyRank, so the window and the band follow the
                                  // rank and score stored before this answer. Swapping the two
                                  // lines would change which rows are shown.
                                  const PVPRankSectionData section = MakeSection(answer);
                                  TakeMyRank(answer);
                                  if (callback) callback(section);
                              }});
}

void PVPDataManager::GetPlayerListTest() {
    Client()->GetPvpUserList(
        {this, [](const CommonRankData& answer) { engine::Log::Error("PVP list: {}", answer.data); }});
}

void PVPDataManager::SendPlayerData() {
    if (!USDKUtils::UCommon::IsHaveInternet() || USDKUtils::UUser::UID().empty()) return;
    // The answer is only logged; nothing from it is stored.
    CommonPVPRank::Instance()->GetPvpRank(
        "PVP", 0, kFullBoard, true,
        {this, [](const std::string& text) { engine::Log::Error("PVP ranks of the SDK: {}", text); }});
}

void PVPDataManager::GetPVPFightList(engine::Callback<const std::vector<PVPUser>&> callback) {
    mGetPVPFightListCallBack = callback;
    Client()->GetPvpUserList({this, [this, callback](const CommonRankData& answer) { OnFightList(answer, callback); }});
}

void PVPDataManager::OnFightList(const CommonRankData& answer,
                                 const engine::Callback<const std::vector<PVPUser>&>& callback) {
    std::vector<PVPUser> list;
    const int count = static_cast<int>(answer.ranks.size());
    // An empty answer, or one with more than 15 entries, adds nobody, and the whole fight list is
    // then made up.
    if (count >= 1 && count <= kMostServerOpponents) {
        const std::string self = USDKUtils::UUser::UID();
        for (auto entry = answer.ranks.rbegin(); entry != answer.ranks.rend(); ++entry) {
            if (entry->uid != self) list.push_back(Utils::GetPVPUserInfo(*entry));
        }
    }
    // Fills the list up to seven: four opponents from the server get three virtual ones.
    if (list.size() <= PVPMaxEnemyNum - 1) {
        const auto made =
            PVPVirtualData::Instance()->GetVirtualPlayerData(PVPMaxEnemyNum - static_cast<int>(list.size()), 0);
        list.insert(list.end(), made.begin(), made.end());
    }
    // Shuffled before the surplus is cut. The other way round, the entries at the end would be the
    // ones dropped every time.
    list = Utils::Shuffle(list);
    while (list.size() > PVPMaxEnemyNum) list.pop_back();
    // PVPPlayerList still holds the previous list during this call, so a callback must use its
    // argument.
    if (callback) callback(list);
    PVPPlayerList = std::move(list);
}

void PVPDataManager::PlayPVPGame() {
    GetPVPFightList({this, [this](const std::vector<PVPUser>&) {
                         // The answer may arrive after a match has started or while a scene is
                         // loading, and must not start another. PVPEnd clears isPlayed again.
                         if (isPlayed || App::ChangingScene()) return;
                         const auto region = App::User()->Regions().Selected();
                         const auto level = region->PVPLevels()[0];
                         App::SetCurrentLevel(level);
                         App::PlayLevel(level);
                         isPlayed = true;
                     }});
}

void PVPDataManager::SetPVPRandomSeed() {
    // Seeds 1 to 3 shift the made-up series marks, the third also shifts the win count, the fourth
    // is its modulus and the fifth its factor. InitData rolls them anew, which changes these
    // figures for all shown players at once.
    for (int i = 1; i <= 3; ++i) UPlayerUtils::Save("PVPRandomSeed" + std::to_string(i), engine::Random::Range(1, 4));
    for (int i = 4; i <= 5; ++i) UPlayerUtils::Save("PVPRandomSeed" + std::to_string(i), engine::Random::Range(5, 10));
}

std::array<int, 5> PVPDataManager::GetPVPRandomSeed() const {
    static constexpr std::array<int, 5> kDefaults = {1, 1, 1, 5, 5};
    std::array<int, 5> seeds{};
    for (size_t i = 0; i < seeds.size(); ++i) {
        seeds[i] = UPlayerUtils::GetInt("PVPRandomSeed" + std::to_string(i + 1), kDefaults[i]);
    }
    return seeds;
}

namespace Utils {

// Country, win count and series marks are computed from the uid and the saved seeds, so an entry
// keeps them until the seeds or the country list change. Weapon, games played and arena level are
// drawn anew on each call, so two calls for one entry can differ in them.
PVPUser GetPVPUserInfo(const CommonRankItem& rankItem) {
    PVPUser user;
    user.uid = rankItem.uid.empty() ? "123456789" : rankItem.uid;
    user.nickname = rankItem.nickname;
    if (user.nickname.empty()) {
        const std::string key = "PVPNickName_" + user.uid;
        user.nickname = UPlayerUtils::GetString(key);
        if (user.nickname.empty()) {
            user.nickname = PVPVirtualData::Instance()->GetRandomName();
            UPlayerUtils::Save(key, user.nickname);
        }
    }
    const std::uint64_t u = UidNumber(user.uid);
    if (const auto tables = CountryManager::Instance(); tables && !tables->countryDetails.empty()) {
        // The remainder keeps the index inside the list: uid 45 with 20 countries takes index 5.
        // Adding or removing a country moves most players to another one.
        user.country = tables->countryDetails.at(u % tables->countryDetails.size())._country;
    }
    user.weapon = PVPOpponents::RandomWeaponId();
    user.playnum = engine::Random::Range(100, 300);
    user.score = static_cast<int>(rankItem.score);
    user.pvpLv = engine::Random::Range(0, 17);
    user.rank = rankItem.rankNum;

    const std::array<int, 5> s = PVPDataManager::Instance()->GetPVPRandomSeed();
    const auto mod = [](std::uint64_t value, int by) {
        // A modulus below 1 is raised to 1, which avoids a division by zero.
        return static_cast<int>(value % static_cast<std::uint64_t>(std::max(1, by)));
    };
    // With the default seeds (1, 1, 1, 5, 5), uid 12 gives 13 % 5 = 3, plus 1 is 4, times 5 is 20
    // wins. The added 1 keeps the count from being 0.
    user.winnum = s[4] * (mod(u + static_cast<std::uint64_t>(s[2]), s[3]) + 1);
    std::array<int, 3> marks{};
    for (size_t i = 0; i < 3; ++i) marks[i] = mod(u + static_cast<std::uint64_t>(s[i]), 3);
    // Sorting in descending order moves zeros to the end, and the third mark is then forced to 0.
    // Remainders of 1, 0 and 2 become 2, 1, 0.
    std::sort(marks.begin(), marks.end(), std::greater<>());
    marks[2] = 0;
    for (size_t i = 0; i < 3; ++i) user.upgradeInfo[i] = static_cast<PVPUpgradeInfo>(marks[i]);
    return user;
}

}  // namespace Utils
