/*
 * Checks that a game tree survives being written and read back, and that failed writes and bad
 * bytes still leave something usable. Game builds numbered documents, SaveFile stores them under a
 * path in the user folder, and LoadedGeneration tells by number which one a load brought back.
 * Some tests compare exact bytes built on kHeader; others drive Save and Load through a file
 * service that can fail at a chosen step. The backup tests need two saves first, since the backup
 * holds the save before the last.
 */
#include <fstream>
#include <iterator>
#include <limits>
#include <tuple>

#include "game/app/App.h"
#include "game/app/save/SaveDocument.h"
#include "game/app/save/SaveStream.h"
#include "game/app/save/SaveUtils.h"
#include "game/content/items/Powerups.h"
#include "support/EngineTest.h"

namespace save_file_test {

using namespace Framework;
using namespace std::string_literals;

const SaveDocument::Key kKey = "key";
// Four letters, four zero bytes, a 1 that marks the presence of a key, and the version as a
// little-endian 32-bit number: 0x37 + 0x25 * 256 = 9527. Without the s suffix the string would end
// at its first zero.
const std::string kHeader = "QRV1\0\0\0\0\1\x37\x25\0\0"s;

// Levels below the generation are completed, so Game(2) completes 0 and 1 and Game(4) all four.
// Generation is set last and therefore written last, which the test of a damaged file without a
// backup relies on.
SaveDocument Game(int generation) {
    SaveArray levels;
    for (int number = 0; number < 4; ++number) {
        SaveObject level;
        level.Set("Name", "关卡" + std::to_string(number));
        level.Set("Completed", number < generation);
        levels.Add(level);
    }
    SaveObject root;
    root.Set("Levels", levels);
    root.Set("Generation", generation);
    return SaveDocument(root);
}

struct SaveFile : EngineTest {
    // Gives -1 both when nothing loads and when the document is damaged, so an expected generation
    // also proves that the file read back whole.
    int LoadedGeneration() const {
        const auto document = SaveDocument::Load(path, kKey);
        return document && !document->IsDamaged() ? document->Root()["Generation"].ToInt() : -1;
    }

    std::string path = services.userFolder + "/savegame";
};

TEST_F(SaveFile, HasTheDocumentedBytes) {
    SaveObject inner, root;
    inner.Set("A", true);
    root.Set("A", 1);
    root.Set("B", inner);
    // The body is a 32-bit entry count, then key length, key, type byte and value for an entry. A
    // is a number (type 4) holding the double 1.0, and B an object (type 1) with a count of 1. The
    // inner A was spelled before, so it is written as $0, its index in the key table, followed by
    // type 5 and a true byte.
    const std::string bytes = kHeader +
                              "\2\0\0\0"
                              "\1A\4\0\0\0\0\0\0\xF0\x3F"
                              "\1B\1\1\0\0\0"
                              "\2$0\5\1"s;
    EXPECT_EQ(SaveDocument(root).ToFileBytes(kKey), bytes);
    EXPECT_EQ(SaveDocument::FromFileBytes(bytes, kKey)->Root(), root);
    // The header records that a key was given, so a read without one is refused, although the body
    // is the same readable bytes.
    EXPECT_FALSE(SaveDocument::FromFileBytes(bytes, std::nullopt));
}

TEST_F(SaveFile, OnlyThePresenceOfAKeyCountsAndTheSmallFormsReadBack) {
    EXPECT_EQ(SaveDocument().ToFileBytes(std::nullopt), "QRV1\0\0\0\0\0\x37\x25\0\0\0\0\0\0"s);
    EXPECT_EQ(SaveDocument().ToRawBytes(), "\x37\x25\0\0\0\0\0\0"s);
    EXPECT_EQ(SaveDocument::FromRawBytes("").Root().Count(), 0u);
    EXPECT_EQ(SaveDocument::FromRawBytes(Game(2).ToRawBytes()).Root(), Game(2).Root());

    const std::string keyed = Game(1).ToFileBytes("one key");
    EXPECT_TRUE(SaveDocument::FromFileBytes(keyed, "another key"));
    EXPECT_FALSE(SaveDocument::FromFileBytes(keyed, std::nullopt));
    const std::string plain = Game(1).ToFileBytes(std::nullopt);
    EXPECT_TRUE(SaveDocument::FromFileBytes(plain, std::nullopt));
    EXPECT_EQ(SaveDocument::FromFileBytes(plain, kKey)->Version(), 9527);

    EXPECT_EQ(SaveObject::FromBase64String(Game(3).Root().ToBase64String()), SaveValue(Game(3).Root()));
    EXPECT_TRUE(SaveObject::FromBase64String("").IsNone());
    EXPECT_EQ(SaveObject::FromCompressedBase64String("H4sIAAAA").Entries().Count(), 0u);
    EXPECT_TRUE(SaveObject::FromCompressedBase64String("H4sIAAAA").IsObject());
}

TEST_F(SaveFile, TheStreamFormsCloseTheFileTheyWereGivenAndLeaveItsSettingsAlone) {
    const std::string keyedPath = path + "-keyed.bin", plainPath = path + "-plain.bin";
    for (const auto& [file, key, generation] : {std::tuple{keyedPath, kKey, 4}, {plainPath, SaveDocument::Key{}, 1}}) {
        std::ofstream out(file, std::ios::binary);
        ASSERT_TRUE(Game(generation).SaveToBinary(out, key));
        // SaveToBinary closes the stream itself, before the scope ends. Its exception mask must be
        // back at goodbit, the default, whatever the write needed in between.
        EXPECT_FALSE(out.is_open());
        EXPECT_EQ(out.exceptions(), std::ios::goodbit);
    }

    std::ifstream written(keyedPath, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), Game(4).ToFileBytes(kKey));

    std::ifstream keyed(keyedPath, std::ios::binary);
    // The missing key shows in the header, before the body is read, so the stream stays open and
    // is still the caller's to close.
    EXPECT_FALSE(SaveDocument::LoadFromBinary(keyed, std::nullopt));
    EXPECT_TRUE(keyed.is_open()) << "only a read of the body closes the file";
    std::ifstream keyedWithAKey(keyedPath, std::ios::binary);
    EXPECT_EQ(SaveDocument::LoadFromBinary(keyedWithAKey, "another key")->Root(), Game(4).Root());
    EXPECT_FALSE(keyedWithAKey.is_open());
    std::ifstream plain(plainPath, std::ios::binary);
    EXPECT_EQ(SaveDocument::LoadFromBinary(plain, std::nullopt)->Root(), Game(1).Root());
    EXPECT_FALSE(plain.is_open());

    std::ofstream unwritable;
    EXPECT_THROW(Game(1).SaveToBinary(unwritable, kKey), std::ios_base::failure) << "a failure reaches the caller";
}

TEST_F(SaveFile, AFailureOrAPowerCutAtAnyStepLeavesTheOldOrTheNewGame) {
    for (const bool powerCut : {false, true}) {
        // There is no upper bound: the loop ends with the first save that finishes before the
        // armed step. If a save has six steps, 0 to 5 strike and 6 ends it.
        for (int step = 0;; ++step) {
            SCOPED_TRACE(fmt::format("power cut {} at step {}", powerCut, step));
            path = fmt::format("{}/game-{}-{}", services.userFolder, powerCut, step);
            // Puts generation 2 in the main file and 1 in the backup, so a later answer of 1 would
            // mean that the newest complete game was lost.
            ASSERT_TRUE(Game(1).Save(path, kKey) && Game(2).Save(path, kKey));

            powerCut ? services.files.CrashAt(step) : services.files.FailAt(step);
            const bool saved = Game(3).Save(path, kKey);
            const bool struck = services.files.Struck();
            services.files.Recover();

            EXPECT_EQ(saved, !struck);
            // An interrupted save may already have put the new file in place, so both 2 and 3 are
            // accepted after a failure. A save that reported success must give 3.
            EXPECT_THAT(LoadedGeneration(), testing::AnyOf(3, saved ? 3 : 2));
            EXPECT_TRUE(Game(4).Save(path, kKey));
            EXPECT_EQ(LoadedGeneration(), 4);
            if (struck) continue;
            EXPECT_GE(step, 6);
            break;
        }
    }
}

TEST_F(SaveFile, ASpoiledCutOrMissingFileGivesTheBackup) {
    ASSERT_TRUE(Game(1).Save(path, kKey) && Game(2).Save(path, kKey));
    const std::string whole = services.files.ReadAll(path + ".bin");
    services.files.WriteAll(path + ".bin", "QRV2" + whole.substr(4));
    EXPECT_EQ(LoadedGeneration(), 1);
    for (std::size_t size = 0; size < whole.size(); ++size) {
        services.files.WriteAll(path + ".bin", whole.substr(0, size));
        ASSERT_EQ(LoadedGeneration(), 1) << size;
    }
    services.files.RemoveFile(path + ".bin");
    EXPECT_EQ(LoadedGeneration(), 1);
}

TEST_F(SaveFile, WithoutABackupWhatStoodBeforeTheDamageIsUsed) {
    const std::string whole = Game(2).ToFileBytes(kKey);
    // Generation is the last entry and its number takes eight bytes, so cutting three spoils that
    // value and leaves Levels whole.
    services.files.WriteAll(path + ".bin", whole.substr(0, whole.size() - 3));
    std::vector<std::string> unreadable;
    const auto document = SaveDocument::Load(path, kKey, &unreadable);
    EXPECT_TRUE(document->IsDamaged());
    EXPECT_EQ(document->Root()["Levels"], Game(2).Root()["Levels"]);
    EXPECT_THAT(unreadable, testing::ElementsAre(path + ".bin"));
}

TEST_F(SaveFile, NoLengthCountDepthOrKeyIsTakenOnTrust) {
    std::string deep = "\1\0\0\0\1A"s;
    // One entry A, then 100000 arrays (type 2) of one element, nested in each other. Reading them
    // by unlimited recursion could exhaust the stack.
    for (int level = 0; level < 100000; ++level) deep += "\2\1\0\0\0"s;
    // Text lengths carry 7 bits to a byte: FF FF FF FF 07 is 4 * 7 + 3 = 31 set bits, or
    // 2147483647, and the endless one has the continuation bit set in all its bytes. $7 points
    // into an empty key table. The last byte of "bytes left over" follows a count of 0.
    const std::map<std::string, std::string> bodies{
        {"huge count", "\xFF\xFF\xFF\x7F"s},
        {"negative count", "\xFF\xFF\xFF\xFF"s},
        {"huge text", "\1\0\0\0\1A\3\xFF\xFF\xFF\xFF\x07"s},
        {"endless length", "\1\0\0\0\1A\3\xFF\xFF\xFF\xFF\xFF\xFF\xFF"s},
        {"unknown key", "\1\0\0\0\2$7\5\1"s},
        {"key that reads as a reference once trimmed", "\1\0\0\0\3$0 \5\1"s},
        {"unknown type", "\1\0\0\0\1A\x09"s},
        {"bytes left over", "\0\0\0\0\1"s},
        {"deep nesting", deep},
    };
    for (const auto& [name, body] : bodies)
        EXPECT_TRUE(SaveDocument::FromFileBytes(kHeader + body, kKey)->IsDamaged()) << name;
}

TEST_F(SaveFile, ValuesThatMakeNoSenseReadAsTheirDefaults) {
    const auto array = [](std::initializer_list<int> numbers) {
        SaveArray result;
        for (const int number : numbers) result.Add(number);
        return SaveValue(result);
    };
    const engine::DateTime fallback = engine::DateTime::UtcNow();
    EXPECT_EQ(SaveUtils::SaveDateTime(fallback), array({2027, 3, 3, 12, 0, 0, 0}));
    EXPECT_EQ(SaveUtils::LoadDateTime(array({2027, 3, 4, 12, 0, 0, 0})), fallback.AddDays(1));
    for (const SaveValue& bad : {array({2027, 3}), array({2027, 2, 30, 0, 0, 0, 0}), SaveValue("soon")}) {
        EXPECT_EQ(SaveUtils::LoadDateTime(bad, fallback), fallback);
    }
    EXPECT_EQ(SaveValue("5").ToInt(), 0);
    EXPECT_EQ(SaveValue(-2.9).ToInt(), -2);
    EXPECT_EQ(SaveValue(1e30).ToInt(), std::numeric_limits<int>::max());
}

TEST(SaveTree, ReadsEveryKindForgivinglyAndNamesAKeyByItsEnumerator) {
    // value, then what it reads as: truth, 32-bit and 64-bit integer, float, text
    const std::vector<std::tuple<SaveValue, bool, int, std::int64_t, float, std::string>> cases{
        {SaveValue(7), false, 7, 7, 7.0f, ""},
        {SaveValue(2.9), false, 2, 2, 2.9f, ""},
        {SaveValue(-2.9), false, -2, -2, -2.9f, ""},
        {SaveValue(std::int64_t{1} << 40), false, std::numeric_limits<int>::max(), std::int64_t{1} << 40,
         static_cast<float>(std::int64_t{1} << 40), ""},
        {SaveValue("true"), false, 0, 0, 0.0f, "true"},
        {SaveValue("5"), false, 0, 0, 0.0f, "5"},
        {SaveValue(true), true, 0, 0, 0.0f, ""},
        {SaveValue(), false, 0, 0, 0.0f, ""},
        {SaveValue(SaveObject()), false, 0, 0, 0.0f, ""},
    };
    for (const auto& [value, truth, integer, longInteger, single, text] : cases) {
        SCOPED_TRACE(static_cast<int>(value.GetSaveValueType()));
        EXPECT_EQ(value.ToBool(), truth);
        EXPECT_EQ(value.ToInt(), integer);
        EXPECT_EQ(value.ToLong(), longInteger);
        EXPECT_FLOAT_EQ(value.ToFloat(), single);
        EXPECT_EQ(value.ToText(), text);
    }

    for (const int type : {0, 6}) EXPECT_TRUE(SaveValue::Instantiate(static_cast<SaveValueType>(type)).IsNone());
    EXPECT_EQ(SaveValue::Instantiate(SaveValueType::String), SaveValue(""));
    EXPECT_EQ(SaveValue::Instantiate(SaveValueType::Number), SaveValue(0));

    SaveObject root;
    // Stored under the enumerator's name, so the next line replaces this entry instead of adding
    // one. UserProfile and 4711 remain, which makes two.
    root.Set(App::SaveTag::UserProfile, 1);
    root.Set("UserProfile", 2);
    root.Set(static_cast<App::SaveTag>(4711), 3);
    EXPECT_EQ(root.Count(), 2u);
    EXPECT_EQ(root[App::SaveTag::UserProfile].ToInt(), 2);
    EXPECT_EQ(root["4711"].ToInt(), 3) << "a value without a name is keyed by its number";

    SaveArray gaps;
    gaps.Add(SaveValue());
    EXPECT_EQ(gaps.Count(), 1u);
    EXPECT_TRUE(gaps.begin()->IsNone());
    EXPECT_THROW(std::ignore = gaps[1], std::out_of_range);
}

TEST_F(SaveFile, KeysAreSpelledOnceKeepTheirPlaceAndLoseTheirPadding) {
    SaveArray stock;
    for (int number = 0; number < 30; ++number) {
        SaveObject item;
        item.Set("Amount", number);
        stock.Add(item);
    }
    // None is kept in memory but left out of the file: these 31 elements come back as 30, and Gone
    // disappears altogether.
    stock.Add(SaveValue());
    SaveObject root;
    root.Set("First", 1);
    root.Set("Stock", stock);
    root.Set("Gone", SaveValue());
    root.Set("First", 2);
    EXPECT_TRUE(root.Has("Gone"));
    EXPECT_TRUE(root.Get("Gone", 5).IsNone());

    const std::string bytes = SaveDocument(root).ToFileBytes(kKey);
    const auto occurrences = [&](const std::string& text) {
        std::size_t count = 0;
        for (std::size_t at = bytes.find(text); at != std::string::npos; at = bytes.find(text, at + 1)) ++count;
        return count;
    };
    // "First" and "Stock" come before it in the key table.
    EXPECT_EQ(occurrences("\6Amount"s), 1u);
    // The first of the 30 items spells Amount out; the other 29 refer to it as $2, a two-byte key
    // followed by number type 4.
    EXPECT_EQ(occurrences("\2$2\4"s), 29u);
    EXPECT_EQ(occurrences("Gone"), 0u);

    const auto read = SaveDocument::FromFileBytes(bytes, kKey);
    ASSERT_FALSE(read->IsDamaged());
    EXPECT_EQ(read->Root().begin()[0].key, "First");
    EXPECT_EQ(read->Root()["First"].ToInt(), 2);
    EXPECT_EQ(read->Root().Count(), 2u);
    EXPECT_EQ(read->Root()["Stock"].Elements().Count(), 30u);
    EXPECT_EQ(read->Root()["Stock"].Elements()[29]["Amount"].ToInt(), 29);

    const auto padded = SaveDocument::FromFileBytes(kHeader + "\1\0\0\0\7 Level \5\1"s, kKey);
    EXPECT_FALSE(padded->IsDamaged());
    EXPECT_TRUE(padded->Root()["Level"].ToBool());
}

TEST_F(SaveFile, ACommentGoesWithAWriteButNeverIntoTheFile) {
    const auto tree = [](bool withComments) {
        SaveArray levels;
        SaveObject root;
        if (withComments) {
            levels.Add(SaveValue(7), "Avelin_Normal_0");
            root.Set("Levels", levels, "every level in list order");
            root.Set(App::SaveTag::UserProfile, "profile", "the player");
        } else {
            levels.Add(SaveValue(7));
            root.Set("Levels", levels);
            root.Set(App::SaveTag::UserProfile, "profile");
        }
        return SaveDocument(root).ToFileBytes(kKey);
    };
    const std::string bytes = tree(true);
    EXPECT_EQ(bytes, tree(false));
    EXPECT_EQ(bytes.find("Avelin"), std::string::npos);
}

TEST_F(SaveFile, OnlyTheSecondSaveMakesABackupAndALoadNamesItsFile) {
    ASSERT_TRUE(Game(1).Save(path, kKey));
    EXPECT_FALSE(services.files.FileExists(path + ".bin.bkp"));
    ASSERT_TRUE(Game(2).Save(path, kKey));
    ASSERT_TRUE(Game(3).Save(path, kKey));
    EXPECT_EQ(SaveDocument::Load(path, kKey)->Source(), path + ".bin");
    EXPECT_FALSE(services.files.FileExists(path + ".bin.tmp"));

    // A wrong header makes the main file unreadable, so the load turns to the backup. After three
    // saves that is generation 2, and Source names the file really used.
    services.files.WriteAll(path + ".bin", "QRV2");
    const auto fallback = SaveDocument::Load(path, kKey);
    EXPECT_EQ(fallback->Root()["Generation"].ToInt(), 2);
    EXPECT_EQ(fallback->Source(), path + ".bin.bkp");
}

TEST_F(SaveFile, TimesDurationsAndEnumeratorsKeepTheirShapes) {
    using engine::DateTime;
    using engine::DateTimeKind;
    using engine::TimeSpan;
    using Powerups = Player::Powerup::Powerups;
    const auto numbers = [](const SaveValue& value) {
        std::vector<int> result;
        for (const SaveValue& element : value.Elements()) result.push_back(element.ToInt());
        return result;
    };
    const DateTime time(2017, 3, 5, 14, 7, 9, 250, DateTimeKind::Utc);
    EXPECT_THAT(numbers(SaveUtils::SaveDateTime(time)), testing::ElementsAre(2017, 3, 5, 14, 7, 9, 250));
    EXPECT_EQ(SaveUtils::LoadDateTime(SaveUtils::SaveDateTime(time)), time);
    EXPECT_EQ(SaveUtils::LoadDateTime(SaveUtils::SaveDateTime(time)).Kind(), DateTimeKind::Utc);
    EXPECT_THROW(SaveUtils::SaveDateTime(DateTime(2017, 3, 5, 0, 0, 0, DateTimeKind::Local)), std::invalid_argument);
    // A bare number is a readable time, and 0 is the first instant of year 1, so the fallback is
    // not used.
    EXPECT_EQ(SaveUtils::LoadDateTime(0, time), DateTime(1, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(SaveUtils::LoadDateTime(SaveObject(), time), time);

    // A negative span spreads its sign over its parts: -90 minutes becomes -1 hour and -30
    // minutes.
    const std::map<std::string, std::pair<TimeSpan, std::vector<int>>> durations{
        {"a day and a bit", {TimeSpan(1, 2, 3, 4, 5), {1, 2, 3, 4, 5}}},
        {"minus 90 minutes", {TimeSpan::FromMinutes(-90), {0, -1, -30, 0, 0}}},
    };
    for (const auto& [name, expected] : durations) {
        const SaveValue saved = SaveUtils::SaveTimeSpan(expected.first);
        EXPECT_EQ(numbers(saved), expected.second) << name;
        EXPECT_EQ(SaveUtils::LoadTimeSpan(saved), expected.first) << name;
    }
    // A bare number counts units of 100 nanoseconds, so 36,000,000,000 of them make 3600 seconds.
    EXPECT_EQ(SaveUtils::LoadTimeSpan(SaveValue(36'000'000'000.0)), TimeSpan::FromHours(1));
    EXPECT_EQ(SaveUtils::LoadTimeSpan(SaveValue()), TimeSpan::Zero());

    EXPECT_EQ(SaveUtils::SaveEnum(Powerups::SlowMo), SaveValue("SlowMo"));
    EXPECT_EQ(SaveUtils::LoadEnum<Powerups>(SaveValue("SlowMo")), Powerups::SlowMo);
    // Text may hold a name or a number, and SlowMo is number 2. A stored number is not accepted,
    // so the same 2 without quotes gives Precision, as None does.
    EXPECT_EQ(SaveUtils::LoadEnum<Powerups>(SaveValue("2")), Powerups::SlowMo);
    EXPECT_EQ(SaveUtils::LoadEnum<Powerups>(SaveValue(2)), Powerups::Precision);
    EXPECT_EQ(SaveUtils::LoadEnum<Powerups>(SaveValue()), Powerups::Precision);
}

TEST(SaveStream, MatchesThePublishedChecksumAndCipher) {
    EXPECT_EQ(SaveStream::GetCrc("123456789"), 0xCBF43926u);
    std::stringbuf file;
    std::string text = "Plaintext";
    SaveStream writer(file, "Key");
    writer.Write(text);
    EXPECT_EQ(file.str(), "\xBB\xF3\x16\xE8\xD9\x40\xAF\x0A\xD3");

    // The cipher's state moves on with the bytes it handles, so reading needs a new stream that
    // starts from the key again. Equal checksums show that both ends counted the same data.
    SaveStream reader(file, "Key");
    EXPECT_EQ(reader.Read(text), text.size());
    EXPECT_EQ(text, "Plaintext");
    EXPECT_EQ(reader.Crc(), writer.Crc());
}

}  // namespace save_file_test
