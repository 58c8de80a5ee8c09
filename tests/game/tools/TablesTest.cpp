/*
 * Covers the data tables, language texts, event dispatcher, stored values and text helpers. The
 * table and language tests write their files first and then ask the static managers, which read
 * them. The dispatcher outlives a single test, so listeners are tied to local owner entities and
 * the tests use different tags. Several dispatcher tests change the listener list while it is
 * being walked and then compare a string of letters, in which each letter is one call.
 */
#include <limits>

#include "engine/services/Device.h"
#include "game/tools/TarrowLog.h"
#include "game/tools/UDataManager.h"
#include "game/tools/data/UGameDataManager.h"
#include "game/tools/data/UStoreUtils.h"
#include "game/tools/language/ULanguageManager.h"
#include "game/tools/utilities/TimestapUtil.h"
#include "game/tools/utilities/UStringBuilder.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

class ToolsDataTest : public EngineTest {};

TEST_F(ToolsDataTest, ReadsCellsAndDropsOnlyTheBrokenTable) {
    AddFile("CFG/UDataBuff.json", R"([{"id": 3000, "isRemove": true}])");
    AddFile("CFG/UDataItem.json",
            R"([{"id": 1, "describe": "A&B", "canBeUsed": 1, "value": 3.0}, {"id": 1, "canBeUsed": "2"}])");
    AddFile("CFG/UDataRole.json",
            R"([{"id": 1000, "hp": "120&8", "skillBox": "1,2,x", "dataType": "UDataRole", "extra": 1}])");
    AddFile("CFG/UDataShop.json", "");

    const UDataRole* role = UDataManager::GetValueById<UDataRole>(1000);
    // The cell "120&8" fills two fields, hp with 120 and hpInc with 8. The column named extra
    // matches nothing checked here and does not spoil the row.
    EXPECT_EQ(std::pair(role->hp, role->hpInc), std::pair(120, 8));
    // A list entry that is no number becomes 0 instead of being left out, so the others keep their
    // index.
    EXPECT_THAT(role->skillBox, ElementsAre(1, 2, 0));
    EXPECT_TRUE(UDataUtils::IsTypeOf(1000, UDataType::UDataRole));
    // Two rows share id 1, and the lookup gives the text of the first, cut at the "&".
    EXPECT_EQ(UDataManager::GetValueById<UDataItem>(1)->describe, "A");
    EXPECT_EQ(UDataManager::Find<UDataItem>("canBeUsed", "True").size(), 1u);
    // The row with id 3000 is in its file but marked isRemove, and the lookup gives null.
    EXPECT_EQ(UDataManager::GetValueById(3000), nullptr);
    EXPECT_EQ(errors.size(), 2u);
    // The base type sticks to the first table.
    EXPECT_NE(UDataManager::GetValueById<UDataBase>(1), nullptr);
    // Id 1 was found among the items just before, so 1000 is now looked for there too and missed,
    // although the role with that id exists.
    EXPECT_EQ(UDataManager::GetValueById<UDataBase>(1000), nullptr);
}

TEST_F(ToolsDataTest, AnUnlistedLanguageGetsChinese) {
    services.device.language = engine::SystemLanguage::Unknown;
    AddFile("Language/zh_Hans.txt", "title = Hello/nWorld \r\na=b=c\r\nnothing\r\na=again");
    // "/n" in the file turns into a line break, and the space before the line's end is trimmed.
    EXPECT_EQ(ULanguageManager::GetString("title"), "Hello\nWorld");
    // The key ends at the first "=", so the rest of the line, "b=c", is the text. The later
    // "a=again" does not replace it.
    EXPECT_EQ(ULanguageManager::GetString("a"), "b=c");
    // The line without "=" makes no entry and the repeated key no second one, which leaves title
    // and a.
    EXPECT_EQ(ULanguageManager::GetCount(), 2);
    ULanguageManager::SetLanguage(engine::SystemLanguage::Finnish);
    // A failed load does not fall back on the texts loaded before: the old title is gone and reads
    // as empty.
    EXPECT_EQ(ULanguageManager::GetString("title"), "");
    EXPECT_TRUE(Logged("Resources/Language/fi配置文件加载失败！"));
}

TEST_F(ToolsDataTest, ChangesDuringADispatchWaitForOneThatCompletes) {
    using namespace UGameEventDispatcher;
    std::string heard;
    // The dispatcher lasts as long as the process; the listeners go with the test.
    const engine::Entity owner;
    const OnEvent late(&owner, [&](const void*, const UGameEvent&) { heard += "L"; });
    const OnEvent second(&owner, [&](const void*, const UGameEvent&) { heard += "S"; });
    // Asks for a removal and a new addition of the same listener while the list that holds it is
    // being walked.
    const OnEvent first(&owner, [&](const void*, const UGameEvent&) {
        removeListener("tag", second);
        addListener("tag", second);
    });
    const UGameEvent tagged("tag"), failing("fail");
    for (const OnEvent& listener : {first, second, second}) addListener("tag", listener);
    dispatcherEvent(nullptr, &tagged);
    dispatcherEvent(nullptr, &tagged);
    // second was added twice but is heard once, in the first dispatch. When the waiting changes
    // are applied the removal wins over the addition, so the second dispatch is silent.
    EXPECT_EQ(heard, "S");

    addListener("fail", {&owner, [](const void*, const UGameEvent&) { throw std::runtime_error("listener"); }});
    // A dispatch left by an exception does not count as completed. late, added afterwards,
    // therefore still waits: the next dispatch passes it by but completes, and the one after that
    // calls it.
    EXPECT_THROW(dispatcherEvent(nullptr, &failing), std::runtime_error);
    addListener("tag", late);
    dispatcherEvent(nullptr, &tagged);
    EXPECT_EQ(heard, "S");
    dispatcherEvent(nullptr, &tagged);
    EXPECT_EQ(heard, "SL");
}

TEST_F(ToolsDataTest, TheDispatcherForgetsListenersWhoseOwnerIsGoneOnceNoDispatchIsUnderWay) {
    using namespace UGameEventDispatcher;
    const UGameEvent tagged("forget");
    // A listener lives in the dispatcher as long as its captures do.
    const auto subscribe = [](const engine::Entity& owner, std::weak_ptr<int>& held, auto heard) {
        // After the call the listener holds the last owning pointer, so held expires exactly when
        // the dispatcher lets go of the listener.
        auto capture = std::make_shared<int>();
        held = capture;
        addListener("forget", {&owner, [capture, heard](const void*, const UGameEvent&) { heard(); }});
    };
    std::string heard;
    bool inner = false;
    std::weak_ptr<int> added, dispatched, nested;
    // The list belongs to the process, so the end of the test compares with this count and not
    // with zero.
    const std::size_t before = liveListeners()["forget"].size();
    const engine::Entity owner;
    {
        const engine::Entity gone;
        subscribe(gone, added, [] {});
    }
    // The owner died with the block, yet the entry stays: a death by itself takes nothing off the
    // list.
    EXPECT_FALSE(added.expired());
    subscribe(owner, dispatched, [&] { heard += "A"; });
    EXPECT_TRUE(added.expired()) << "forgotten by the next subscription to its tag";

    // The first entry's owner dies while the second calls a nested dispatch: the outer one still reaches the third.
    auto first = std::make_unique<engine::Entity>();
    subscribe(*first, nested, [] {});
    // The flag lets the first call alone start a nested dispatch. Without it the listener would
    // call itself without end.
    addListener("forget", {&owner, [&](const void*, const UGameEvent& event) {
                               heard += "B";
                               if (!std::exchange(inner, true)) dispatcherEvent(nullptr, &event);
                           }});
    addListener("forget", {&owner, [&](const void*, const UGameEvent&) { heard += "C"; }});
    first.reset();
    dispatcherEvent(nullptr, &tagged);
    // The outer dispatch gives A and B, the nested one A, B and C, and then the outer one goes on
    // with its own C.
    EXPECT_EQ(heard, "ABABCC");
    EXPECT_TRUE(nested.expired()) << "forgotten once the outer dispatch has ended";
    // A, B and C remain. The two entries with dead owners are gone.
    EXPECT_EQ(liveListeners()["forget"].size(), before + 3);
}

TEST_F(ToolsDataTest, AListenerThatANestedDispatchMovesAndTakesAwayRunsOnWithWhatItHolds) {
    using namespace UGameEventDispatcher;
    const UGameEvent outer("nested.outer"), inner("nested.inner");
    const engine::Entity owner;
    std::string heard;
    // A string this long lives on the heap in the usual implementations, so reading the captured
    // copy after the listener's destruction would touch freed memory.
    const std::string held(64, 'h');
    // The nested dispatch ends by adding enough to the list that the outer one walks to move it, then by taking the
    // running listener away, and nothing else keeps that listener: what it captured must last until it returns.
    auto running = std::make_unique<OnEvent>(&owner, [&, held](const void*, const UGameEvent&) {
        // Has to come before held is read, so that the read happens after the listener was taken
        // away.
        dispatcherEvent(nullptr, &inner);
        heard += held;
    });
    std::vector<OnEvent> added;
    for (int i = 0; i < 64; ++i) added.push_back({&owner, [&](const void*, const UGameEvent&) { heard += "+"; }});
    addListener("nested.outer", *running);
    addListener("nested.inner", {&owner, [&](const void*, const UGameEvent&) {
                                     for (const OnEvent& listener : added) addListener("nested.outer", listener);
                                     removeListener("nested.outer", *running);
                                     // Destroys the test's own copy while the function it was made
                                     // from is still running further up the stack.
                                     running.reset();
                                 }});
    dispatcherEvent(nullptr, &outer);
    // None of the 64 additions is heard yet, because they wait for the outer dispatch to end. The
    // next dispatch calls them all and the removed listener no more.
    EXPECT_EQ(heard, held);
    heard.clear();
    dispatcherEvent(nullptr, &outer);
    EXPECT_EQ(heard, std::string(64, '+'));
}

TEST_F(ToolsDataTest, ANestedDispatchLeavesChangesWaitingForTheOuterOneAndItCallsEveryListener) {
    using namespace UGameEventDispatcher;
    // A dispatches a nested event; a removal of A, asked for before it (by A) or after it (by B), must not make the
    // outer dispatch step over a listener.
    struct Case {
        const char* tag;
        bool removedBeforeTheNestedDispatch;
    };
    for (const Case& test : {Case{"nested.removed.after", false}, Case{"nested.removed.before", true}}) {
        SCOPED_TRACE(test.tag);
        // The inner tag has no listener here; what matters is that a dispatch begins and ends
        // inside another.
        const UGameEvent outer(test.tag), inner("nested.elsewhere");
        const engine::Entity owner;
        std::string heard;
        // Declared first and assigned afterwards, because its own function captures it by
        // reference to ask for its removal.
        OnEvent a;
        a = OnEvent(&owner, [&](const void*, const UGameEvent&) {
            heard += "A";
            if (test.removedBeforeTheNestedDispatch) removeListener(test.tag, a);
            dispatcherEvent(nullptr, &inner);
        });
        addListener(test.tag, a);
        addListener(test.tag, {&owner, [&](const void*, const UGameEvent&) {
                                   heard += "B";
                                   // Repeats a removal that may already be waiting, and in the
                                   // second dispatch one for a listener long gone. Neither may
                                   // take B or C off the list.
                                   removeListener(test.tag, a);
                               }});
        addListener(test.tag, {&owner, [&](const void*, const UGameEvent&) { heard += "C"; }});
        dispatcherEvent(nullptr, &outer);
        // If the end of the nested dispatch already took A out, B would move into A's place and
        // the outer walk would go on with C, giving "AC".
        EXPECT_EQ(heard, "ABC");
        heard.clear();
        dispatcherEvent(nullptr, &outer);
        EXPECT_EQ(heard, "BC") << "A is gone once the outer dispatch has ended";
    }
}

TEST_F(ToolsDataTest, GameValuesAnnounceChangesAndHighIdsLastOneGame) {
    std::vector<int> changed;
    const engine::Entity owner;
    UGameDataManager::addListener(1000, {&owner, [&](const void*, const UGameEvent& event) {
                                             // The cast is to a reference, so an event of another
                                             // type would throw std::bad_cast rather than pass
                                             // unnoticed.
                                             changed.push_back(dynamic_cast<const UGameDataChanedEvent&>(event).dataId);
                                         }});
    UGameDataManager::addVal(999, 4);
    UGameDataManager::setVal(1000, 2, 1.5f);
    EXPECT_EQ(UGameDataManager::getValf(1000, 2), 1.5f);
    // Slot 3 of the same id was never set and reads as 0.
    EXPECT_EQ(UGameDataManager::getVali(1000, 3), 0);
    // A new game clears 1000 but keeps 999. The reset is not announced: the listener has heard of
    // 1000 once, from setVal.
    UGameDataManager::OnStartGame();
    EXPECT_EQ(UGameDataManager::getValf(1000, 2), 0);
    EXPECT_EQ(UGameDataManager::getVali(999), 4);
    EXPECT_THAT(changed, ElementsAre(1000));

    UStoreUtils::SaveData("flag", true);
    UStoreUtils::SaveData("bag", engine::Json::Parse(R"({"a": [1]})"));
    EXPECT_TRUE(UStoreUtils::ReadData<bool>("flag"));
    EXPECT_EQ(UStoreUtils::ReadDataS("bag").Dump(), R"({"a":[1]})");
    // A key that leads out of its folder is refused with an exception.
    EXPECT_THROW(UStoreUtils::SaveDataS("../bag", 1), engine::FileError);

    // A count or level near the top stays there instead of turning negative.
    constexpr int kTop = std::numeric_limits<int>::max();
    UStoreUtils::SetItemCount(7, kTop - 1);
    // kTop - 1 + 5 would overflow, so the count stops at kTop. What was cut off is not remembered:
    // taking 3 away later gives exactly kTop - 3.
    UStoreUtils::AddItemCount(7, 5);
    UStoreUtils::SetItemLevel(7, kTop);
    UStoreUtils::AddItemLevel(7, 1);
    EXPECT_EQ(UStoreUtils::GetItemCount(7), kTop);
    EXPECT_EQ(UStoreUtils::GetItemLevel(7), kTop);
    UStoreUtils::AddItemCount(7, -3);
    EXPECT_EQ(UStoreUtils::GetItemCount(7), kTop - 3);
}

TEST_F(ToolsDataTest, BuildsItsTexts) {
    TarrowLog::Log("a", std::array{1, 2}, nullptr);
    EXPECT_TRUE(Logged(" [a]  [Array: [1] , [2] ]  [Null] [时间: 00:00.0000]"));

    UStringBuilder builder(8);
    // Three characters of the number and five of the prefix fill the capacity of 8 exactly, so one
    // more digit has to throw.
    EXPECT_EQ(builder.Append(-42).AppendToStart("User_").ToString(), "User_-42");
    EXPECT_THROW(builder.Append(0), std::length_error);

    const auto now =
        static_cast<std::int64_t>((engine::DateTime::UtcNow() - engine::DateTime::UnixEpoch()).TotalSeconds());
    // An age of 0 still reads as one second. Larger ages are rounded down to whole units: 36 hours
    // are one day, and 100 days are three months.
    for (const auto& [age, text] :
         {std::pair(0, "1秒前"), {36 * 60, "36分钟前"}, {36 * 3600, "1天前"}, {100 * 86400, "3个月前"}}) {
        EXPECT_EQ(TimestapUtil::DateStringFromNow(std::to_string(now - age)), text);
    }
    EXPECT_EQ(TimestapUtil::GetTime(std::to_string(now)), "03月03日 12时00分");
}
