/*
 * Checks how the arena picks opponents and reads ranking boards, from canned server answers and
 * from the local templates. A request goes out through PVPDataManager, the faked web answers it,
 * and the callback fills an optional that the test waits for. Stored score, rank and streaks steer
 * the outcome, so tests set them before asking. The template tests need no server and draw from
 * PVPVirtualData directly.
 */
#include <gmock/gmock.h>

#include <map>

#include "game/arena/ArenaTest.h"
#include "game/arena/CountryManager.h"
#include "game/arena/PVPVirtualData.h"
#include "game/arena/ranks/CommonRankData.h"
#include "game/sdk/USDKUtils.h"

class OpponentsTest : public ArenaTest {
protected:
    OpponentsTest() { Launch(); }

    // Builds entries with uids from 5000 and ranks from 1. Board(3, 100, 1) gives the scores 100,
    // 101 and 102 at ranks 1, 2 and 3, so with a positive step the scores rise as the ranks get
    // worse.
    static CommonRankData Board(int entries, int firstScore, int step) {
        CommonRankData data;
        data.data = "{}";
        for (int i = 0; i < entries; ++i) {
            data.ranks.push_back({std::to_string(5000 + i), "Rival" + std::to_string(i), i + 1,
                                  static_cast<float>(firstScore + step * i), 0});
        }
        return data;
    }

    // Serves a board as JSON, requests the fight list and runs until its callback has come. With
    // withOwn the last entry takes the player's own uid, so entries must then be at least 1.
    std::vector<PVPUser> FightListOf(int entries, bool withOwn) {
        silent = true;
        CommonRankData answer = Board(entries, 100, 1);
        if (withOwn) answer.ranks.back().uid = USDKUtils::UUser::UID();
        std::string body = R"({"data":[)";
        for (size_t i = 0; i < answer.ranks.size(); ++i) {
            const auto& r = answer.ranks[i];
            body += (i ? "," : "") + fmt::format(R"({{"uid":"{}","nickname":"{}","score":{},"rank":{}}})", r.uid,
                                                 r.nickname, r.score, r.rankNum);
        }
        services.web.Answer("inproc://ranks/ranks/getR", body + "]}");
        std::optional<std::vector<PVPUser>> fight;
        Arena().GetPVPFightList({engine::NoOwner, [&](const std::vector<PVPUser>& users) { fight = users; }});
        EXPECT_TRUE(RunUntil([&] { return fight.has_value(); }));
        // An ASSERT cannot be used in a function that returns a value, so a timeout is recorded
        // above and an empty list comes back.
        return fight.value_or(std::vector<PVPUser>{});
    }

    // Tells server players from made-up ones by name: Board names its entries Rival, while made-up
    // players are called User_ and a few characters.
    static int Servers(const std::vector<PVPUser>& users) {
        return static_cast<int>(
            std::ranges::count_if(users, [](const PVPUser& u) { return u.nickname.starts_with("Rival"); }));
    }
};

TEST_F(OpponentsTest, TakesUpToFifteenServerPlayersAndMakesUpTheRest) {
    // Fifteen entries less the player's own leave fourteen, of which seven are taken. With three
    // entries, four players are made up to reach seven.
    EXPECT_EQ(Servers(FightListOf(15, true)), 7);
    EXPECT_EQ(Servers(FightListOf(3, false)), 3);
    EXPECT_EQ(FightListOf(3, false).size(), 7);
    // Sixteen entries are one too many: none of them is used, and the seven players are all made
    // up.
    EXPECT_EQ(Servers(FightListOf(16, false)), 0);
    EXPECT_EQ(Arena().PVPPlayerList.size(), 7);
    for (const PVPUser& user : FightListOf(0, false)) {
        EXPECT_THAT(user.nickname, testing::MatchesRegex("User_[a-zA-Z0-9]{4,7}"));
        // The compared character takes three bytes in UTF-8, hence the substring of length 3.
        EXPECT_NE(CountryManager::Instance()->GetCountryName(user.country).substr(0, 3), "未");
    }
}

TEST_F(OpponentsTest, PicksTemplatesByGradeStreakAndProtection) {
    const auto& templates = PVPVirtualData::Instance()->Templates();
    ASSERT_EQ(templates.size(), 10);
    // Collects the template levels of one draw. A template's Level is its index plus one, so Level
    // 2 is the template T1.
    const auto levels = [&](int myLevel) {
        std::vector<int> picked;
        for (const auto& info : PVPVirtualData::Instance()->GetVirtualGamePlayerData(myLevel))
            picked.push_back(info.Level);
        return picked;
    };
    SetScore(1300);  // 黄金3: level 8
    EXPECT_EQ(PVPVirtualData::Instance()->GetEnemyLv(), 8);
    // Three losses switch the protection on. At level 8 the draw then consists of T1 alone, whose
    // Level is 2.
    Arena().SetLostNum(3);
    EXPECT_THAT(levels(5), testing::Each(2));
    Arena().SetLostNum(0);
    // Without protection level 8 mixes T3, T1 and T2, which are the Levels 4, 2 and 3. The first
    // two have a minimum count above zero, so a single draw must contain them.
    EXPECT_THAT(levels(5), testing::AllOf(testing::Contains(4), testing::Contains(2),
                                          testing::Each(testing::AllOf(testing::Ge(2), testing::Le(4)))));
    EXPECT_EQ(levels(5).size(), 7);

    SetScore(3800);  // 王者3 with a streak of 12: capped at 24
    Arena().SetWinNumLevel(12);
    // For a best tier of 10 the strongest template and the one just below the player's tier are
    // both T9, so the whole draw has Level 10.
    EXPECT_THAT(levels(10), testing::Each(10));
    SetScore(2500);  // 钻石1: level 15, where no protection holds; T[L-1] and T[L-2] stay at T0
    Arena().SetWinNumLevel(0);
    Arena().SetLostNum(3);
    EXPECT_THAT(levels(0), testing::Each(1));
}

TEST_F(OpponentsTest, ShowsServerPlayersSteadilyAndKeepsMadeUpNames) {
    // The nickname is empty, so a name has to be made up for this uid.
    CommonRankItem item{"4000000001", "", 3, 1234.9f, 0};
    const PVPUser first = Utils::GetPVPUserInfo(item);
    // The fraction is cut off, not rounded: 1234.9 shows as 1234.
    EXPECT_EQ(first.score, 1234);
    EXPECT_EQ(Utils::GetPVPUserInfo(item).nickname, first.nickname);
    EXPECT_EQ(first.upgradeInfo[2], PVPUpgradeInfo::没打);
    EXPECT_GE(first.upgradeInfo[0], first.upgradeInfo[1]);
    // A new launch must give the same name again, so the name cannot live only in the memory of
    // the running game.
    Launch();
    EXPECT_EQ(Utils::GetPVPUserInfo(item).nickname, first.nickname);
    // A negative uid must not throw either.
    item.uid = "-12";
    EXPECT_NO_THROW(Utils::GetPVPUserInfo(item));
}

TEST_F(OpponentsTest, FillsTheGradeTabFromTheBand) {
    silent = true;
    // With a stored score of 500, entries at exactly 500 go to rankTopList and those from 499 down
    // to 400 to rankNormalList. The entries at 600, 501 and 399 fall outside.
    SetScore(500);
    UPlayerUtils::Save("SavePVPRank", 10);
    const std::vector<int> scores = {600, 501, 500, 499, 400, 399, 500};
    // The JSON stays open after the last entry, so that each answer below can close it with or
    // without an own entry.
    std::string body = R"({"data":[)";
    for (size_t i = 0; i < scores.size(); ++i) {
        body += fmt::format(R"({}{{"uid":"{}","nickname":"n{}","score":{},"rank":{}}})", i ? "," : "", 7000 + i, i,
                            scores[i], i + 1);
    }
    services.web.Answer("inproc://ranks/ranks/getR", body + R"(],"myRank":{"uid":"1","score":520,"rank":12}})");
    std::optional<PVPRankSectionData> section;
    Arena().GetPVPRankSection({engine::NoOwner, [&](const PVPRankSectionData& data) { section = data; }});
    ASSERT_TRUE(RunUntil([&] { return section.has_value(); }));
    EXPECT_EQ(section->rankTopList.size(), 2);
    ASSERT_EQ(section->rankNormalList.size(), 2);
    EXPECT_EQ(section->rankNormalList[1].score, 400);
    // The rank counts within the list: the entry with 400 is second here, though the server ranks
    // it fifth.
    EXPECT_EQ(section->rankNormalList[1].rank, 2);
    // The answer's own entry replaces the stored rank 10 and score 500. The lists above still
    // follow the old score, since a score of 520 would belong to another grade.
    EXPECT_EQ(Arena().GetPVPRank(), 12);
    EXPECT_EQ(Arena().GetPVPScore(), 520);

    // An unreadable answer still has to reach the callback, and it leaves rank and score as they
    // were.
    services.web.Answer("inproc://ranks/ranks/getR", "garbage");
    section.reset();
    Arena().GetPVPRankSection({engine::NoOwner, [&](const PVPRankSectionData& data) { section = data; }});
    ASSERT_TRUE(RunUntil([&] { return section.has_value(); }));
    EXPECT_EQ(Arena().GetPVPRank(), 12);
    EXPECT_EQ(Arena().GetPVPScore(), 520);

    // An answer that names no own entry leaves the player unranked with the score 0, which only a score that
    // close to it takes.
    for (const auto& [stored, kept] : {std::pair{520, 520}, std::pair{40, 0}}) {
        SetScore(stored);
        UPlayerUtils::Save("SavePVPRank", 12);
        services.web.Answer("inproc://ranks/ranks/getR", body + "]}");
        section.reset();
        Arena().GetPVPRankSection({engine::NoOwner, [&](const PVPRankSectionData& data) { section = data; }});
        ASSERT_TRUE(RunUntil([&] { return section.has_value(); }));
        EXPECT_EQ(Arena().GetPVPRank(), 0) << stored;
        EXPECT_EQ(Arena().GetPVPScore(), kept) << stored;
    }
}

// The world ranking takes the player's own rank and score only from an answer that names them: a failed request
// and an answer without an own entry keep both.
TEST_F(OpponentsTest, TheWorldRankingTakesTheOwnRankOnlyFromAnAnswerThatNamesIt) {
    silent = true;
    SetScore(500);
    UPlayerUtils::Save("SavePVPRank", 12);
    // Left without its closing brace, so that a case can append an own entry or just close the
    // object.
    const std::string entries = R"({"data":[{"uid":"7001","nickname":"a","score":900,"rank":1}])";
    struct Case {
        std::string answer;
        size_t users;
        int rank, score;
    };
    for (const auto& [answer, count, rank, score] :
         {Case{"", 0, 12, 500}, Case{entries + "}", 1, 12, 500},
          Case{entries + R"(,"myRank":{"score":520,"rank":5}})", 1, 5, 520}}) {
        services.web.Answer("inproc://ranks/ranks/getR", answer);
        std::optional<std::vector<PVPUser>> users;
        Arena().GetPVPRankList({engine::NoOwner, [&](const std::vector<PVPUser>& list) { users = list; }});
        ASSERT_TRUE(RunUntil([&] { return users.has_value(); }));
        EXPECT_EQ(users->size(), count) << answer;
        EXPECT_EQ(Arena().GetPVPRank(), rank) << answer;
        EXPECT_EQ(Arena().GetPVPScore(), score) << answer;
    }
}

TEST_F(OpponentsTest, AnswersEachRequestItsOwnCallbackAndOpensTheTopGrade) {
    silent = true;
    SetScore(3950);
    UPlayerUtils::Save("SavePVPRank", 3);
    services.web.Answer("inproc://ranks/ranks/getR",
                        R"({"data":[{"uid":"1","score":4300,"rank":1},{"uid":"2","score":3920,"rank":2},)"
                        R"({"uid":"3","score":3900,"rank":3}],"myRank":{"uid":"9","score":3950,"rank":3}})");
    std::optional<std::vector<PVPUser>> fight;
    std::optional<PVPRankSectionData> section;
    // Both requests go to the same address before either is answered, so a single shared callback
    // slot would lose one of them.
    Arena().GetPVPFightList({engine::NoOwner, [&](const std::vector<PVPUser>& users) { fight = users; }});
    Arena().GetPVPRankSection({engine::NoOwner, [&](const PVPRankSectionData& data) { section = data; }});
    ASSERT_TRUE(RunUntil([&] { return fight.has_value() && section.has_value(); }));
    EXPECT_EQ(fight->size(), 7);
    // There is no grade above this one, so nobody stands at its upper end waiting to leave it.
    EXPECT_TRUE(section->rankTopList.empty());
    ASSERT_EQ(section->rankNormalList.size(), 2);
    // The grade is open upwards: 4300 belongs to it just as 3950 does.
    EXPECT_EQ(section->rankNormalList[0].score, 4300);
}

// Every AI level's mix, drawn many times: each group's count stays in its range and reaches both ends of it.
TEST_F(OpponentsTest, MixesTheTemplatesOfEveryLevelInTheirRanges) {
    struct Group {
        int index, least, most;
    };
    struct Row {
        int level;
        std::vector<Group> groups;  // the last group takes the rest
    };
    // Marks the group that fills the draw up to seven. Its count has no range of its own and
    // follows from the others.
    constexpr int kRest = -1;
    // Indices of the weakest-first templates; from level 13 on the player's best tier is 6.
    const std::vector<Row> rows = {
        {1, {{1, 1, 2}, {0, kRest, kRest}}},
        {2, {{1, 3, 4}, {0, kRest, kRest}}},
        {3, {{1, 5, 6}, {0, kRest, kRest}}},
        {4, {{2, 2, 3}, {0, 1, 2}, {1, kRest, kRest}}},
        {5, {{2, 3, 4}, {0, 1, 1}, {1, kRest, kRest}}},
        {6, {{2, 4, 5}, {1, kRest, kRest}}},
        {7, {{3, 2, 3}, {1, 1, 2}, {2, kRest, kRest}}},
        {8, {{3, 3, 4}, {1, 1, 1}, {2, kRest, kRest}}},
        {9, {{3, 4, 5}, {2, kRest, kRest}}},
        {10, {{4, 3, 4}, {2, 1, 2}, {3, kRest, kRest}}},
        {11, {{4, 4, 5}, {2, 1, 1}, {3, kRest, kRest}}},
        {12, {{4, 5, 6}, {3, kRest, kRest}}},
        {13, {{6, 1, 2}, {4, 1, 2}, {5, kRest, kRest}}},
        {14, {{6, 2, 3}, {4, 1, 1}, {5, kRest, kRest}}},
        {15, {{6, 3, 4}, {5, kRest, kRest}}},
        {16, {{6, 2, 3}, {4, 1, 2}, {5, kRest, kRest}}},
        {17, {{6, 3, 4}, {4, 1, 1}, {5, kRest, kRest}}},
        {18, {{6, 4, 5}, {5, kRest, kRest}}},
        {19, {{6, 3, 4}, {4, 1, 2}, {5, kRest, kRest}}},
        {20, {{6, 4, 5}, {4, 1, 1}, {5, kRest, kRest}}},
        {21, {{6, 5, 6}, {5, kRest, kRest}}},
        {22, {{9, 3, 4}, {4, 1, 2}, {5, kRest, kRest}}},
        {23, {{9, 4, 5}, {4, 1, 1}, {5, kRest, kRest}}},
        {24, {{9, 5, 6}, {5, kRest, kRest}}},
    };
    constexpr int kBestTier = 6;
    // A ranged group has at most two possible counts. If both are equally likely, sixty draws miss
    // one of them with a chance of 2 to the power of -59.
    constexpr int kDraws = 60;
    // Counts one draw by template index. A template that was not drawn has no entry, so readers
    // must treat a missing index as 0.
    const auto mix = [] {
        std::map<int, int> counts;
        for (const auto& info : PVPVirtualData::Instance()->GetVirtualGamePlayerData(kBestTier))
            ++counts[info.Level - 1];
        return counts;
    };
    for (const bool protectedByLosses : {false, true}) {
        Arena().SetLostNum(protectedByLosses ? 3 : 0);
        for (const Row& row : rows) {
            // The division that gives the level: 5 for the first of a tier's three levels, 3 for the second, 1 last.
            const int tier = (row.level - 1) / 3;
            const int division = 5 - 2 * ((row.level - 1) % 3);
            // Gives the upper end of the wanted grade. For level 8, tier is 2 and division 3, so
            // the score is 1000 + 300 = 1300. With no winning streak the level depends on the
            // score alone.
            UPlayerUtils::Save("SavePVPScore", 500 * tier + 100 * (6 - division));
            ASSERT_EQ(PVPVirtualData::Instance()->GetEnemyLv(), row.level);
            // Protection reaches up to level 12 and replaces the mix by seven copies of one weak
            // template: T0 up to level 6, T1 for levels 7 to 9 and T2 for 10 to 12. From level 13
            // on the ordinary mix is expected despite the losses.
            if (protectedByLosses && row.level <= 12) {
                const int weakest = row.level <= 6 ? 0 : (row.level - 1) / 3 - 1;
                EXPECT_EQ(mix(), (std::map<int, int>{{weakest, 7}})) << row.level;
                continue;
            }
            std::map<int, std::pair<int, int>> seen;  // least and most count of each ranged group
            for (int draw = 0; draw < kDraws; ++draw) {
                const std::map<int, int> counts = mix();
                int total = 0;
                for (const auto& [index, count] : counts) total += count;
                EXPECT_EQ(total, 7) << row.level;
                for (const Group& group : row.groups) {
                    const int count = counts.contains(group.index) ? counts.at(group.index) : 0;
                    // The rest group is covered by the total of seven together with the ranges of
                    // the other groups.
                    if (group.least == kRest) continue;
                    EXPECT_GE(count, group.least) << row.level << " T" << group.index;
                    EXPECT_LE(count, group.most) << row.level << " T" << group.index;
                    // The first draw enters its count as both least and most, and later draws only
                    // widen the pair. A group that was not drawn enters as 0.
                    auto [it, fresh] = seen.try_emplace(group.index, count, count);
                    it->second = {std::min(it->second.first, count), std::max(it->second.second, count)};
                }
                // The other direction: a drawn template has to belong to one of the row's groups.
                for (const auto& [index, count] : counts) {
                    EXPECT_TRUE(std::ranges::any_of(row.groups, [&](const Group& g) { return g.index == index; }))
                        << row.level << " T" << index;
                }
            }
            for (const Group& group : row.groups) {
                if (group.least == kRest) continue;
                // The draws above show that counts never leave the range; equality here shows that
                // both ends really occur.
                EXPECT_EQ(seen.at(group.index), std::make_pair(group.least, group.most))
                    << row.level << " T" << group.index;
            }
        }
    }
    // A winning streak above two raises the level: 青铜5 with three wins in a row plays level 2.
    Arena().SetLostNum(0);
    Arena().SetWinNumLevel(3);
    UPlayerUtils::Save("SavePVPScore", 100);
    for (int draw = 0; draw < 20; ++draw) {
        // At level 1 a draw holds one or two of T1, at level 2 three or four, so the count tells
        // the levels apart.
        const int strong = mix().at(1);
        EXPECT_TRUE(strong == 3 || strong == 4) << strong;
    }
}

TEST_F(OpponentsTest, ReadsTheGradeBandAroundTheOwnRankOrAtTheEndOfTheBoard) {
    silent = true;
    SetScore(500);
    std::string body = R"({"data":[)";
    for (int i = 0; i < 200; ++i) {
        // Each entry has the player's own score of 500, so whatever is read lands in rankTopList,
        // and that list shows exactly which part of the board was read.
        body += fmt::format(R"({}{{"uid":"{}","nickname":"n","score":500,"rank":{}}})", i ? "," : "", 8000 + i, i + 1);
    }
    services.web.Answer("inproc://ranks/ranks/getR", body + "]}");
    struct Case {
        int ownRank, first, last;
    };
    // The window runs from 25 entries before the own rank to 24 after it: rank 99 reads the
    // indices 74 to 123. Ranks 10 and 0 are cut off at the start of the board. Rank 150 reads 150
    // to 198 instead, near the end of the 200 entries.
    for (const Case& c : {Case{10, 0, 34}, Case{0, 0, 24}, Case{99, 74, 123}, Case{150, 150, 198}}) {
        // Has to be saved anew for each case, because the answers name no own entry and so reset
        // the rank to 0. The score survives, since a fall from 500 to 0 is refused.
        UPlayerUtils::Save("SavePVPRank", c.ownRank);
        std::optional<PVPRankSectionData> section;
        Arena().GetPVPRankSection({engine::NoOwner, [&](const PVPRankSectionData& data) { section = data; }});
        ASSERT_TRUE(RunUntil([&] { return section.has_value(); }));
        const std::vector<PVPUser>& read = section->rankTopList;
        ASSERT_EQ(read.size(), static_cast<size_t>(c.last - c.first + 1)) << c.ownRank;
        EXPECT_EQ(read.front().uid, std::to_string(8000 + c.first)) << c.ownRank;
        EXPECT_EQ(read.back().uid, std::to_string(8000 + c.last)) << c.ownRank;
        // Ranks are numbered from 1 within the window, whatever the server's rank was.
        EXPECT_EQ(read.back().rank, c.last - c.first + 1) << c.ownRank;
    }
}
