/*
 * Serves icons from a loopback server and checks what the ad control passes to its callback: an
 * entry with its picture, an entry alone when the picture cannot be had, or nothing when there are
 * no promotions. Ask writes the promotion setting, starts the game again so that it applies, and
 * runs frames until the callback has answered.
 */
#include <thread>

#include "engine/assets/Texture.h"
#include "engine/services/ServicePump.h"
#include "game/offers/ADControl.h"
#include "game/sdk/channels/ads/AdRecords.h"
#include "platform/desktop/services/CurlWeb.h"
#include "support/AppTest.h"
#include "support/LoopbackServer.h"

namespace promotion_icon_test {

// A one-pixel picture.
const std::string kPicture(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01\x08\x06\x00\x00"
    "\x00\x1f\x15\xc4\x89\x00\x00\x00\x0d\x49\x44\x41\x54\x78\x9c\x63\xf8\xdf\xc0\xf0\x1f\x00\x06\x80\x02\x7f\x10\x4c"
    "\x1b\xe1\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    70);

struct PromotionIcon : AppTest {
    void SetUp() override {
        // The icons travel over real HTTP, so the desktop web client has to be in place before the
        // first request.
        engine::Web::Install<platform::CurlWeb>();
        engine::SystemOf<engine::ServicePump>();
    }

    /// The entry and whether a picture came with it, for an icon at that path of the server.
    std::pair<std::optional<int>, bool> Ask(const std::string& iconPath) {
        services.settings.Set("publisher.promotions",
                              R"([{"id": 7, "title": "Other game", "icon": ")" + server.Url(iconPath) + R"("}])");
        Launch();
        // The outer optional tells whether the callback ran at all, the inner one whether it
        // brought an entry. With one level only, an empty answer would look like no answer and the
        // loop would run to its end.
        std::optional<std::pair<std::optional<int>, bool>> answer;
        ADControl::instance()->GetGamePromotionData(
            1, {engine::NoOwner, [&](const GameShowData* entry, engine::Ref<engine::Texture> icon) {
                    answer.emplace(entry ? std::optional(entry->id) : std::nullopt, static_cast<bool>(icon));
                }});
        // The frames let the game move the download along, and the sleep gives the network time.
        // With 5000 turns of at least a millisecond, the wait lasts five seconds or more before it
        // gives up.
        for (int spin = 0; !answer && spin < 5000; ++spin) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(answer.has_value()) << iconPath;
        return answer.value_or(std::pair{std::nullopt, false});
    }

    test::LoopbackServer server;
};

TEST_F(PromotionIcon, AnEntryComesWithItsIconOrWithoutOneWhenTheDownloadFails) {
    server.Serve("/icon.png", kPicture);
    // Two different failures: an error status with no body, and a reply that arrives but cannot be
    // decoded as a picture. Both must still deliver entry 7.
    server.Serve("/missing.png", "", 404);
    server.Serve("/garbled.png", "<html>not a picture</html>");
    EXPECT_EQ(Ask("/icon.png"), std::pair(std::optional(7), true));
    EXPECT_EQ(Ask("/missing.png"), std::pair(std::optional(7), false));
    EXPECT_EQ(Ask("/garbled.png"), std::pair(std::optional(7), false));
}

TEST_F(PromotionIcon, NoEntriesAnswerWithNothing) {
    services.settings.Set("publisher.promotions", std::string("[]"));
    Launch();
    // Two flags, so that a callback that never ran is not mistaken for an empty answer.
    bool answered = false, empty = false;
    ADControl::instance()->GetGamePromotionData(
        1, {engine::NoOwner, [&](const GameShowData* entry, engine::Ref<engine::Texture> icon) {
                answered = true;
                empty = !entry && !icon;
            }});
    // With no icon to download, two frames are enough and no waiting loop is needed.
    RunFrames(2);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(empty);
}

}  // namespace promotion_icon_test
