/*
 * Makes up arena opponents from the player's record. For a match, the grade and the saved win
 * counter give an enemy level, which decides how many copies of which strength templates go into
 * the list. For the screens, it builds made-up players with a random name, country and weapon and
 * a score near the player's own. Apart from the shared name buffer, nothing is kept between calls.
 */
#include "game/arena/PVPVirtualData.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/app/utils/RandomUtils.h"
#include "game/arena/CountryManager.h"
#include "game/arena/PVPDataManager.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/WeaponData.h"

REGISTER_TYPE(PVPVirtualData);

namespace {

constexpr int kTemplateCount = 10;
constexpr int kLastProtectedLevel = 12;

/// Both ends included.
int Draw(int min, int max) {
    // Range leaves out its upper end for integers, hence the added one.
    return engine::Random::Range(min, max + 1);
}

void Append(std::vector<PVPGamePlayerInfo>& list, const PVPGamePlayerInfo& info, int count) {
    for (int i = 0; i < count; ++i) list.push_back(info);
}

}  // namespace

void PVPVirtualData::Reflect(engine::Type<PVPVirtualData>& type) {
    type.Field("_virtualGamePlayerInfo", &PVPVirtualData::_virtualGamePlayerInfo);
}

// Each tier spans three levels: divisions 5 and 4 give the first, 3 and 2 the second, 1 the third.
// 黄金2 has tier 2 and division 2, so it gives 3 * 2 + 2 = 8. A value that is no grade counts as
// level 1.
int PVPVirtualData::GetEnemyLv() const {
    const PVPGrade grade = PVPDataManager::Instance()->GetPVPGrade();
    const int tier = PVPGrades::Tier(grade);
    const int division = PVPGrades::Division(grade);
    if (tier < 0) return 1;
    return 3 * tier + (division >= 4 ? 1 : division >= 2 ? 2 : 3);
}

std::vector<PVPGamePlayerInfo> PVPVirtualData::GetVirtualGamePlayerData(int myLevel) const {
    const auto manager = PVPDataManager::Instance();
    const int streak = manager->WinNumLevel();
    int level = GetEnemyLv();
    // A counter of 3 adds one level, and 11 or more adds nine; the cap below keeps the sum within
    // the tables, which end at level 24.
    if (streak > 2) level += std::clamp(streak - 2, 1, 9);
    level = std::min(level, kMaxEnemyLevel);
    engine::Log::Error("PVPVirtualData: streak {} enemy level {}", streak, level);

    // The index is clamped to 0 to 9, so the low results of L - 2 or group - 1 are usable. The
    // template list must still hold ten entries, as at() throws past its end.
    const auto T = [&](int index) -> const PVPGamePlayerInfo& {
        return _virtualGamePlayerInfo.at(static_cast<size_t>(std::clamp(index, 0, kTemplateCount - 1)));
    };
    std::vector<PVPGamePlayerInfo> list;
    const int total = PVPDataManager::PVPMaxEnemyNum;
    // Rank protection makes all opponents equally weak, one template below the group's middle one:
    // levels 1 to 6 use template 0, level 12 uses template 2. Above level 12 it has no effect.
    if (level <= kLastProtectedLevel && manager->isRankProtect()) {
        Append(list, T(std::max(0, (level - 1) / 3 - 1)), total);
    } else if (level <= kLastProtectedLevel) {
        // Levels 1 to 12 in groups of three: the first of a group mixes in one or two of the weakest by chance, the
        // second one, the third none. Levels 1 to 3 have only two strengths.
        const int group = (level - 1) / 3;
        const int step = (level - 1) % 3;
        const int weak = std::max(0, group - 1);
        const int middle = group;
        const int strong = group + 1;
        static constexpr std::array<std::array<int, 3>, 4> kStrongMin = {{{1, 3, 5}, {2, 3, 4}, {2, 3, 4}, {3, 4, 5}}};
        // Level 5 is group 1, step 1: three or four opponents of template 2, one of template 0,
        // and the rest of template 1. With seven opponents the rest is never negative; a smaller
        // total or larger table values could make it so, and the list would then exceed the total.
        const int c = Draw(kStrongMin[group][step], kStrongMin[group][step] + 1);
        Append(list, T(strong), c);
        // In the first group the weak and the middle template are both 0, so everyone who is not
        // strong comes from it.
        if (group == 0) {
            Append(list, T(weak), total - c);
        } else {
            const int n = step == 0 ? Draw(1, 2) : step == 1 ? 1 : 0;
            Append(list, T(weak), n);
            Append(list, T(middle), total - c - n);
        }
    } else {
        // From level 13 the templates follow the player's weapon tier instead of the enemy level,
        // which now sets only the mix. Level 14 with tier 5 gives two or three of template 5, one
        // of template 3 and the rest of template 4.
        const int L = myLevel;
        const int step = (level - 13) % 3;
        static constexpr std::array<int, 12> kStrongMin = {1, 2, 3, 2, 3, 4, 3, 4, 5, 3, 4, 5};
        const int cMin = kStrongMin.at(static_cast<size_t>(level - 13));
        const int c = Draw(cMin, cMin + 1);
        // From level 22 the strong opponents use the last template, however low the weapon tier
        // is.
        Append(list, level >= 22 ? T(9) : T(L), c);
        const int n = step == 0 ? Draw(1, 2) : step == 1 ? 1 : 0;
        Append(list, T(L - 2), n);
        Append(list, T(L - 1), total - c - n);
    }
    engine::Log::Error("PVPVirtualData: {} opponents", list.size());
    return list;
}

std::vector<PVPUser> PVPVirtualData::GetVirtualPlayerData(int num, int /*level*/) const {
    const auto tables = CountryManager::Instance();
    const int score = PVPDataManager::Instance()->GetPVPScore();
    std::vector<PVPUser> users;
    for (int i = 0; i < num; ++i) {
        PVPUser user;
        user.nickname = GetRandomName();
        // Without country tables the user keeps the default country of PVPUser.
        if (tables && !tables->countryDetails.empty()) {
            user.country = tables->countryDetails.at(Utils::RandomIndex(tables->countryDetails.size()))._country;
        }
        user.weapon = PVPOpponents::RandomWeaponId();
        user.winnum = 10;
        // The offset runs from -100 to 99, and a low score is held at 0.
        user.score = std::max(0, score + engine::Random::Range(-100, 100));
        user.rank = 0;
        user.pvpLv = engine::Random::Range(0, 17);
        for (PVPUpgradeInfo& mark : user.upgradeInfo) mark = static_cast<PVPUpgradeInfo>(engine::Random::Range(0, 3));
        users.push_back(std::move(user));
    }
    return users;
}

std::string PVPVirtualData::GetRandomName() const {
    // The buffer is shared by all calls, so it must be cleared first, and two calls must not
    // overlap. The result is "User_" plus four to seven characters.
    _stringBuilder.Clear().Append("User_");
    const int length = Draw(4, 7);
    for (int i = 0; i < length; ++i) _stringBuilder.Append(nameArray.substr(Utils::RandomIndex(nameArray.size()), 1));
    return _stringBuilder.ToString();
}

namespace PVPOpponents {

// The id is empty when there is no user, or neither a random nor a selected weapon.
std::string RandomWeaponId() {
    const auto user = App::User();
    if (!user) return {};
    if (const auto weapon = user->GetRandomWeapon()) return weapon->UniqueId();
    const auto selected = user->SelectedWeapon();
    return selected ? selected->UniqueId() : std::string();
}

}  // namespace PVPOpponents
