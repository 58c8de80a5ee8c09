/*
 * Drives the name and head popups inside a started game and checks what reaches the tournament
 * manager, the hard currency balance and the screen. Confirming a name leaves a request with the
 * test's java service, and the outcome stays open until the test posts an answer to the object of
 * SDKLinkUI. Charge, refund, stored name, tips and closing can thus be checked separately before
 * and after the answer. Time passes just where a helper or a test runs frames.
 */
#include "engine/core/Log.h"
#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Toggle.h"
#include "game/events/tournament/TournamentManager.h"
#include "game/sdk/answers/SDKLinkUI.h"
#include "game/tools/UPanelManager.h"
#include "game/ui/bars/PlayerHeadPopup.h"
#include "game/ui/bars/PlayerNamePopup.h"
#include "game/ui/bars/TipsManager.h"
#include "game/ui/bars/TipsPanel.h"
#include "support/MenusTest.h"

namespace {

struct PlayerIdentity : MenusTest {
    void SetUp() override {
        StartGame();
        GoTo("Hub");
        // A paid change takes 50, so 100 tells the outcomes apart: 50 after one charge, 0 after a
        // double one, 100 again after a refund.
        User().SetHardCurrency(100);
    }

    static Menu::PlayerNamePopup& Open() {
        Menu::PlayerNamePopup& popup = *PanelControl::Instance()->_playerName;
        popup.Show();
        return popup;
    }
    // Posts no answer, so a request that went out is still pending on return. Calling it twice in
    // a row therefore imitates an impatient second press.
    void Confirm(const std::string& name) {
        Open().OnClickToConfirm(name);
        RunSeconds(0.5);
    }
    void ServiceAnswers(bool accepted) { ServiceAnswersStatus(accepted ? "1" : "2"); }
    void ServiceAnswersStatus(std::string_view status) {
        PostAnswer(status);
        RunSeconds(1);
    }
    // Runs no frames itself, which lets TipsAfterAnswer watch from the first frame on. The doubled
    // braces are fmt escapes: status 2 is sent as {"status": "2"}.
    void PostAnswer(std::string_view status) {
        services.java.Post(
            {SDKLinkUI::Instance()->Object().Name(), "OnResult", fmt::format(R"({{"status": "{}"}})", status)});
    }
    /// The tips that show in the second after the answer, in the order in which they appear.
    std::vector<std::string> TipsAfterAnswer(std::string_view status) {
        PostAnswer(status);
        std::vector<std::string> seen;
        // Looks after each step of one frame, so a tip that comes and goes within the second is
        // still caught. A text counts once however many frames it stays.
        for (double waited = 0; waited < 1; waited += FrameSeconds) {
            RunFrames();
            for (const std::string& tip : Tips()) {
                if (std::ranges::find(seen, tip) == seen.end()) seen.push_back(tip);
            }
        }
        return seen;
    }
    /// The floating tips of both kinds that are on screen.
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const engine::SceneObject* holder :
             {&TipsManager::Instance()->Object(), &UPanelManager::Instance()->Object()}) {
            for (const auto& tip : holder->GetComponentsInChildren<TipsPanel>()) {
                // The search goes by component, so the check on activity is what keeps a hidden
                // panel's text out of the result.
                if (tip->Object().IsActiveInHierarchy())
                    texts.push_back(tip->Object().GetComponentInChildren<engine::TextFace>()->Text());
            }
        }
        return texts;
    }
    // Counts all requests since the start of the test, answered ones included.
    size_t Requests() const { return services.java.CallsTo("updateUserInfo").size(); }
    static std::string Name() { return App::GetTournamentManager()->PlayerName(); }
};

TEST_F(PlayerIdentity, ANameThatCannotBeSentCostsNothing) {
    // With the free change still available, a balance of 100 would not prove that nothing was
    // charged.
    Menu::NameEditor::SetBeFreeChange(false);
    Confirm("ab");
    EXPECT_THAT(TextAt("Popups/PlayerName/Frame/Body/Warning"), testing::HasSubstr("3"));
    Confirm("1234567890123");
    EXPECT_THAT(TextAt("Popups/PlayerName/Frame/Body/Warning"), testing::HasSubstr("12"));
    // The name itself has a valid length of seven, so here it is the connection that stops the
    // request.
    services.web.reachable = false;
    Confirm("Kestrel");
    EXPECT_EQ(Requests(), 0u);
    EXPECT_EQ(User().HardCurrency(), 100);
}

TEST_F(PlayerIdentity, TheFirstChangeIsFreeAndTheNextIsPaidOnceAndRefundedWhenRefused) {
    // Twelve characters, but 36 bytes in UTF-8: the upper limit of 12 has to count characters.
    Confirm("十二个字十二个字十二个字");
    ServiceAnswers(true);
    EXPECT_EQ(User().HardCurrency(), 100);
    EXPECT_FALSE(IsShown("Popups/PlayerName"));

    Confirm("Kestrel");
    // Pressed while the first request is pending. The total of 2 is the free change plus one for
    // this name, and the balance falls to 50, not to 0.
    Confirm("Kestrel");
    EXPECT_EQ(Requests(), 2u);
    EXPECT_EQ(User().HardCurrency(), 50);
    ServiceAnswers(false);
    EXPECT_EQ(User().HardCurrency(), 100);
    EXPECT_EQ(Name(), "十二个字十二个字十二个字");

    // The refund does not bring back the free change: the same name is charged again, 100 to 50.
    Confirm("Kestrel");
    ServiceAnswers(true);
    EXPECT_EQ(User().HardCurrency(), 50);
    EXPECT_EQ(Name(), "Kestrel");
}

TEST_F(PlayerIdentity, ARefusedNameEndsInTheFailureTip) {
    const std::string failed = engine::Localization::Get("NameChangeFail");
    const std::string filtered = engine::Localization::Get("SensitiveWordTip");
    const std::string before = Name();
    using Texts = std::vector<std::string>;
    // Status 0 gives two tips in a fixed order, the filter's before the general failure; status 2
    // gives the failure alone.
    for (const auto& [status, tips] : {std::pair{"2", Texts{failed}}, {"0", Texts{filtered, failed}}}) {
        Confirm("Kestrel");
        EXPECT_THAT(TipsAfterAnswer(status), testing::ElementsAreArray(tips)) << status;
        // Compared without order, because Tips collects holder by holder and not by time of
        // appearance.
        EXPECT_THAT(Tips(), testing::UnorderedElementsAreArray(tips)) << status;
        // Lets the tips disappear, since leftovers would be counted in the next round.
        RunSeconds(5);
        ASSERT_THAT(Tips(), testing::IsEmpty());
    }
    EXPECT_EQ(Name(), before);
}

TEST_F(PlayerIdentity, AnAnswerIsLoggedThenStoredThenReportedAndOnlyThenThePopupCloses) {
    std::vector<std::string> order;
    const int token = engine::Log::AddListener([&](engine::LogLevel, std::string_view text) {
        // The cut at 13 is in bytes: four characters of three bytes plus the digit make exactly
        // 13, so no character is split. The English line is shortened to "The registrat" by the
        // same cut.
        if (text.starts_with("修改名称1") || text.starts_with("The registration"))
            order.emplace_back(text.substr(0, 13));
    });
    const auto listener = engine::SceneObject::Create("Listener");
    App::GetTournamentManager()->OnPlayerNameChanged.Add(listener.Get(), [&] { order.emplace_back("stored"); });
    // Opens the popup early to subscribe; Confirm then shows the same popup object again.
    Open().WillDismiss.Add(listener.Get(), [&](auto) { order.emplace_back("closing"); });
    Confirm("Kestrel");
    ServiceAnswers(true);
    // The listener writes to the local vector by reference, so it must be gone before the test
    // returns.
    engine::Log::RemoveListener(token);
    EXPECT_THAT(order, testing::ElementsAre("修改名称1", "修改名称1", "stored", "The registrat", "closing"));
    EXPECT_EQ(Name(), "Kestrel");
}

TEST_F(PlayerIdentity, TheContentCheckRefusesSeparatorsAndStaffNames) {
    for (const char* name : {"", "a b", "a//b", "a\u3000b", "a\\b", "Admin"}) {
        EXPECT_FALSE(Menu::PlayerNamePopup::JudgeName(name, false)) << name;
    }
    // Differs from the refused "a//b" in two ways: a single slash, and true as the second
    // argument.
    EXPECT_TRUE(Menu::PlayerNamePopup::JudgeName("a/b", true));
}

TEST_F(PlayerIdentity, AHeadIsStoredOnlyOnConfirming) {
    Menu::PlayerHeadPopup& popup = *PanelControl::Instance()->_playerHead;
    // Cancelling comes first: it leaves index 0 stored, so Head0 is selected again when the second
    // round opens. The other order would start that round from 3.
    for (const bool confirm : {false, true}) {
        popup.Show();
        RunSeconds(0.5);
        EXPECT_TRUE(Get<engine::Toggle>("Head0").Value());
        Get<engine::Toggle>("Head3").SetValue(true);
        confirm ? popup.OnClickToConfirm() : PressBack();
        RunSeconds(0.5);
        EXPECT_FALSE(IsShown("Popups/PlayerHead"));
        EXPECT_EQ(App::GetTournamentManager()->HeadIconIndex(), confirm ? 3 : 0);
    }
}

TEST_F(PlayerIdentity, TheBackKeyClosesTheNamePopupAndItsAnswerStillCounts) {
    Confirm("Kestrel");
    PressBack();
    RunSeconds(0.5);
    EXPECT_FALSE(IsShown("Popups/PlayerName"));
    // The popup is already closed here, so storing the name and using up the free change must not
    // depend on its being open.
    ServiceAnswers(true);
    EXPECT_EQ(Name(), "Kestrel");
    EXPECT_FALSE(Menu::NameEditor::BeFreeChange());
}

}  // namespace
