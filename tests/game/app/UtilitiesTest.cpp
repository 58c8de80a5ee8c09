/*
 * Pins down the exact results of the small helpers for time texts, calendar, text scrambling,
 * collections and numbers, including the odd ones. The time tests mount the game's content first,
 * because the unit names are looked up in the current language. Most tests compare fixed inputs
 * with written-out answers; one also draws random spans, and the shuffle test moves a fake clock
 * to show where the order comes from.
 */
#include <random>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/app/prefs/MD5Code.h"
#include "game/app/time/TimeDataManager.h"
#include "game/app/utils/CollectionUtils.h"
#include "game/app/utils/NumberUtils.h"
#include "game/app/utils/ObservableSet.h"
#include "game/app/utils/SceneUtils.h"
#include "game/app/utils/TimeUtils.h"
#include "support/EngineTest.h"

namespace utilities_test {

using engine::TimeSpan;

/// The units of a time span come from the game's texts.
class TimeTexts : public EngineTest {
protected:
    void SetUp() override { MountContent(); }
};

TEST_F(TimeTexts, ReadAsTheScreensShowThem) {
    // Hours do not wrap into days (360000 / 3600 = 100), CountDown drops the sign, and
    // CountDownByMinute drops the hour of 3725 seconds. FormatTimeSpan behaves as if 999 ms were
    // added and the fraction then cut: 7199.001 seconds become 2h, and -30 becomes -29.001 and so
    // -29. The space after a larger unit stays even when nothing follows it.
    const std::vector<std::pair<std::string, std::string>> cases{
        {App::AdjustTimeByHour(3725), "01:02:05"},
        {App::AdjustTimeByHour(0), "00:00:00"},
        {App::AdjustTimeByHour(360000), "100:00:00"},
        {TimeDataManager::CountDown(-3725), "01:02:05"},
        {TimeDataManager::CountDownByMinute(3725), "02:05"},
        {TimeDataManager::GetTransTimeByCN(90061), "1天1小时1分1秒"},
        {TimeDataManager::GetTransTimeByCN(3600), "1小时"},
        {TimeDataManager::GetTransTimeByCN(0), ""},
        {Utils::FormatTimeSpan(TimeSpan::FromSeconds(3661)), "1h 1m 1s"},
        {Utils::FormatTimeSpan(TimeSpan::FromSeconds(90061)), "1d 1h 1m 1s"},
        {Utils::FormatTimeSpan(TimeSpan::FromHours(2) - TimeSpan::FromMilliseconds(999)), "2h "},
        {Utils::FormatTimeSpan(TimeSpan::FromSeconds(-30)), "-29s"},
        {Utils::FormatTimeSpanShorter(TimeSpan::FromSeconds(3 * 3600 + 20 * 60 + 10)), "3h 20m"},
        {Utils::FormatTimeSpanShorter(TimeSpan::FromSeconds(45)), "45s"},
        {Utils::FormatTimeSecond(3725), "01:02:05"},
        {Utils::FormatTimeSecond(125), "02:05"},
        {Utils::FormatTimeSecond(5), "05"},
        {Utils::FormatTimeSecond(5, false, true), "00:05"},
        {Utils::FormatTimeSecond(5, true), "00:00:05"},
        {Utils::FormatTimeSecond(59.9f), "59"},
        {Utils::ConvertToTimer(59.9f), "59"},
        {Utils::ConvertToTimer(61.5f), "1:01"},
        {Utils::ConvertToTimer(600), "10:00"},
        {Utils::ConvertToTimer(-5), "-5"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(TimeTexts, ASpanTakesTheUnitsOfTheLanguageOfTheGame) {
    struct Case {
        TimeSpan span;
        bool shorter;
        const char *english, *chinese;
    };
    // The shorter form shows the largest unit and the one right below it. Two days and five
    // minutes therefore give only the days: the hours are zero and the minutes are out of reach.
    const Case cases[]{
        {TimeSpan::FromSeconds(118), false, "1m 58s", "1分58秒"},
        {TimeSpan::FromSeconds(90061), false, "1d 1h 1m 1s", "1天1小时1分1秒"},
        {TimeSpan::FromSeconds(59.5), false, "1m ", "1分"},
        {TimeSpan::FromSeconds(-30), false, "-29s", "-29秒"},
        {TimeSpan::FromSeconds(3 * 3600 + 20 * 60 + 10), true, "3h 20m", "3小时20分"},
        {TimeSpan::FromDays(2) + TimeSpan::FromMinutes(5), true, "2d ", "2天"},
    };
    for (const char* language : {"English", "Chinese"}) {
        engine::Localization::SetLanguage(language);
        for (const Case& test : cases) {
            const std::string text =
                test.shorter ? Utils::FormatTimeSpanShorter(test.span) : Utils::FormatTimeSpan(test.span);
            // One side must be a std::string, because comparing two char pointers would compare
            // addresses instead of letters.
            EXPECT_EQ(text, language == std::string("English") ? test.english : test.chinese);
        }
    }
}

TEST_F(TimeTexts, EveryUnitShowsItsZerosAndTheSecondsAsTheyStand) {
    // Unlike FormatTimeSpan, this form does not round up: one millisecond short of an hour stays
    // at 59m 59s.
    const struct {
        TimeSpan span;
        const char *english, *chinese;
    } cases[]{
        {TimeSpan::FromHours(1), "0d 1h 0m 0s", "0天1小时0分0秒"},
        {TimeSpan::FromHours(1) - TimeSpan::FromMilliseconds(1), "0d 0h 59m 59s", "0天0小时59分59秒"},
        {TimeSpan::FromSeconds(2 * 86400 + 5 * 3600 + 3 * 60 + 10), "2d 5h 3m 10s", "2天5小时3分10秒"},
    };
    for (const char* language : {"English", "Chinese"}) {
        engine::Localization::SetLanguage(language);
        for (const auto& test : cases) {
            EXPECT_EQ(Utils::FormatTimeSpanEveryUnit(test.span),
                      language == std::string("English") ? test.english : test.chinese);
        }
    }
    // Any span up to 100 days reads as its four parts, each followed by its unit.
    std::mt19937 random(47);
    // 100 days are 8,640,000,000 ms, too many for 32 bits, hence the LL. A double still holds such
    // whole numbers exactly.
    std::uniform_int_distribution<long long> milliseconds(0, 100LL * 86400 * 1000);
    for (int i = 0; i < 500; ++i) {
        const TimeSpan span = TimeSpan::FromMilliseconds(static_cast<double>(milliseconds(random)));
        SCOPED_TRACE(span.TotalMilliseconds());
        engine::Localization::SetLanguage("English");
        EXPECT_EQ(Utils::FormatTimeSpanEveryUnit(span),
                  fmt::format("{}d {}h {}m {}s", span.Days(), span.Hours(), span.Minutes(), span.Seconds()));
        engine::Localization::SetLanguage("Chinese");
        EXPECT_EQ(Utils::FormatTimeSpanEveryUnit(span),
                  fmt::format("{}天{}小时{}分{}秒", span.Days(), span.Hours(), span.Minutes(), span.Seconds()));
    }
}

TEST(Calendar, CountsMonthsAndWeeksAsTheArenaDoes) {
    EXPECT_EQ(TimeDataManager::GetMaxDaysInMonth(2, 1900), 28);
    EXPECT_EQ(TimeDataManager::GetMaxDaysInMonth(2, 2024), 29);
    // A month that does not exist counts as 30 days.
    EXPECT_EQ(TimeDataManager::GetMaxDaysInMonth(13, 2027), 30);
    // A Saturday on the first of January, and the Sunday after it.
    EXPECT_EQ(TimeDataManager::GetWeekOnYear(engine::DateTime(2022, 1, 1)), 0);
    EXPECT_EQ(TimeDataManager::GetWeekOnYear(engine::DateTime(2022, 1, 2)), 0);
    EXPECT_EQ(TimeDataManager::GetWeekOnYear(engine::DateTime(2022, 1, 9)), 1);
}

TEST(Scrambler, GivesFourCharactersForThreeBytesAndReadsBack) {
    for (const std::string text : {"", "a", "ab", "abc", "abcd", "神枪手"}) {
        SCOPED_TRACE(text);
        // This is 4n / 3 rounded up, with no padding: 1 byte gives 6 / 3 = 2 characters, 2 give 3,
        // and 4 give 18 / 3 = 6. The size counts bytes, so the three Chinese characters count as
        // nine.
        EXPECT_EQ(MD5Code::Encode(text).size(), (4 * text.size() + 2) / 3);
        EXPECT_EQ(MD5Code::Decode(MD5Code::Encode(text)), text);
    }
    EXPECT_NE(MD5Code::Encode("abc"), "abc");
}

TEST(Collections, KeepTheirOddRulesThatOthersRelyOn) {
    // The first element ends up last, which leaves a list of two just one possible order.
    EXPECT_EQ(Utils::Shuffle(std::vector<char>{'a', 'b'}), (std::vector<char>{'b', 'a'}));
    EXPECT_EQ(Utils::Shuffle(std::vector<char>{'a', 'b', 'c'}).back(), 'a');
    // Only items already in the first list are dropped from the second, so the 3 stays doubled.
    EXPECT_EQ(Utils::Union(std::vector<int>{1, 2}, std::vector<int>{2, 3, 3}), (std::vector<int>{1, 2, 3, 3}));
    const std::map<std::string, int> x1{{"x", 1}};
    EXPECT_EQ(Utils::Merge(x1, std::map<std::string, int>{{"x", 2}}, std::map<std::string, int>{{"y", 3}}),
              (std::map<std::string, int>{{"x", 2}, {"y", 3}}));
    EXPECT_EQ(x1.at("x"), 1);
}

TEST(Collections, AShuffleFollowsTheClockAndLeavesTheSharedRandomSequenceAlone) {
    test::FakeServices services;
    const std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const auto nextShared = [] { return engine::Random::Range(0, 1 << 30); };
    engine::Random::Seed(5);
    const int unshuffled = nextShared();

    // The same seed as before: if Shuffle drew from the shared sequence, the next number would
    // differ from unshuffled. With the clock standing still the order repeats, and one millisecond
    // changes it.
    engine::Random::Seed(5);
    const std::vector<int> shuffled = Utils::Shuffle(list);
    EXPECT_EQ(nextShared(), unshuffled);
    EXPECT_EQ(Utils::Shuffle(list), shuffled);
    services.clock.Advance(TimeSpan::FromMilliseconds(1));
    EXPECT_NE(Utils::Shuffle(list), shuffled);
    EXPECT_EQ(shuffled.back(), 0);
}

TEST(Collections, AnObservableSetAnnouncesOnlyRealChangesToTheSetItShares) {
    const auto shared = std::make_shared<std::unordered_set<int>>();
    ObservableSet<int> set(shared);
    std::vector<std::string> heard;
    set.Added.Add(engine::NoOwner, [&](const int& item) { heard.push_back(fmt::format("+{}", item)); });
    set.Removed.Add(engine::NoOwner, [&](const int& item) { heard.push_back(fmt::format("-{}", item)); });
    set.Cleared.Add(engine::NoOwner, [&] { heard.emplace_back("clear"); });

    // The set is still empty, so this Clear is not announced; the one after the removals is,
    // because 2 is still there.
    set.Clear();
    EXPECT_TRUE(set.Add(1));
    EXPECT_FALSE(set.Add(1));
    EXPECT_TRUE(set.Add(2));
    EXPECT_FALSE(set.Remove(3));
    EXPECT_TRUE(set.Remove(1));
    EXPECT_EQ(*shared, (std::unordered_set<int>{2}));
    EXPECT_EQ(set.Count(), 1);
    set.Clear();
    EXPECT_EQ(heard, (std::vector<std::string>{"+1", "+2", "-1", "clear"}));
    EXPECT_FALSE(set.IsReadOnly());

    std::vector<int> array(4);
    // Refused although the array has room for the single item.
    EXPECT_THROW(set.CopyTo(array, 0), std::logic_error);
}

TEST(Numbers, FollowTheirFormulas) {
    EXPECT_FLOAT_EQ(Utils::LinearTranfer(5, 0, 10, 100, 200), 150);
    EXPECT_EQ(Utils::NullableMin(std::nullopt, 3.0f), 3.0f);
    EXPECT_EQ(Utils::NullableMax(std::nullopt, std::nullopt), std::nullopt);
    // Layers are counted from 1 here, so bit 3 is layer 4.
    EXPECT_FALSE(Utils::ContainsLayer(1u << 3, 3));
    EXPECT_TRUE(Utils::ContainsLayer(1u << 3, 4));
    // The widest side sets the scale, 2 / 4 = 0.5, for all three. The zero depth must not take
    // part, as it would divide by zero.
    EXPECT_EQ(Utils::ResizeToFit({4, 2, 0}, {2, 2, 2}), engine::Vector3(2, 1, 0));
}

}  // namespace utilities_test
