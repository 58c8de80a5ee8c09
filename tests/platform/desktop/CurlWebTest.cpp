/*
 * Runs the real curl-based web service against a loopback HTTP server and local files. Each test
 * builds a request and hands it to Finish, which polls the installed service until the request is
 * done; the test then checks the text or error it ended with, and sometimes what the server
 * received.
 */
#include "platform/desktop/services/CurlWeb.h"

#include <gmock/gmock.h>

#include <future>
#include <thread>

#include "support/FakeServices.h"
#include "support/LoopbackServer.h"

namespace platform {

class CurlWebTest : public testing::Test {
protected:
    // The members are built before this body runs, so CurlWeb replaces the FakeWeb that
    // FakeServices installed. The FakeServices destructor uninstalls it again.
    CurlWebTest() { engine::Web::Install<CurlWeb>(); }

    static engine::WebRequest Finish(engine::WebRequest request) {
        EXPECT_FALSE(request.IsDone());
        // The loop has no limit of its own, so the service must end every request, failed ones
        // included, or the test hangs.
        for (; !request.IsDone(); std::this_thread::sleep_for(std::chrono::milliseconds(1))) engine::Web::Get().Poll();
        return request;
    }

    test::FakeServices services;
    test::LoopbackServer server;
};

TEST_F(CurlWebTest, SendsFormsInOrderAndBinaryBodiesWithAnyVerb) {
    server.Handle("/echo", [](const engine::WebQuery& query) { return test::LoopbackServer::Reply{query.body}; });
    // The repeated "type" shows that fields are neither merged nor sorted. The "&" in a value must
    // be escaped, or the body would split there into another pair.
    const engine::WebFields form = {{"type", "PVP"}, {"name", "a&b 中"}, {"type", "again"}};
    EXPECT_EQ(test::FormFields(Finish(engine::WebRequest::Post(server.Url("/echo"), form)).Text()), form);

    // The length is given because a string built from the bare literal would end at the zero byte
    // and hold only "a".
    const std::string binary("a\0b", 3);
    // A line break in a header value would begin a second header. The service drops it, so the
    // value arrives as "kEvil: 1" under X-Key.
    const engine::WebQuery put{server.Url("/echo"), "PUT", {{"X-Key", "k\r\nEvil: 1"}}, binary};
    EXPECT_EQ(Finish(engine::WebRequest(put)).Text(), binary);
    EXPECT_EQ(server.Requests().back().method, "PUT");
    EXPECT_THAT(server.Requests().back().headers, testing::Contains(testing::Pair("X-Key", "kEvil: 1")));
}

TEST_F(CurlWebTest, ReportsErrorPagesAndSilence) {
    const auto missing = Finish(engine::WebRequest::Get(server.Url("/missing")));
    EXPECT_THAT(missing.Error(), testing::HasSubstr("404"));
    EXPECT_EQ(missing.Text(), "");

    std::promise<void> release;
    // The handler blocks until the promise is set, so no reply can beat the timeout of 0.05
    // seconds.
    server.Handle("/slow", [released = release.get_future().share()](const engine::WebQuery&) {
        released.wait();
        return test::LoopbackServer::Reply{};
    });
    EXPECT_EQ(Finish(engine::WebRequest({.url = server.Url("/slow"), .timeoutSeconds = 0.05f})).Error(), "Timed out");
    release.set_value();
}

TEST_F(CurlWebTest, ReportsCutAnswersAndRefusedConnections) {
    server.Handle("/cut", [](const engine::WebQuery&) {
        return test::LoopbackServer::Reply{.body = std::string(1000, 'x'), .cutAfter = 10};
    });
    const auto cut = Finish(engine::WebRequest::Get(server.Url("/cut")));
    EXPECT_NE(cut.Error(), "");

    std::string closed;
    {
        const test::LoopbackServer gone;
        // The address is taken while the server lives and used after its scope has ended, when
        // nothing listens there.
        closed = gone.Url("/anything");
    }
    EXPECT_NE(Finish(engine::WebRequest::Get(closed)).Error(), "");
}

TEST_F(CurlWebTest, ReadsLocalFilesWithAwkwardNames) {
    // In a URL "%" would begin an escape and "#" a fragment. The path is appended unescaped, so
    // the service has to take it literally.
    const std::string path = services.userFolder + "/my 100% #1 bundle";
    services.files.WriteAll(path, "data");
    EXPECT_EQ(Finish(engine::WebRequest::Get("file://" + path)).Text(), "data");
    EXPECT_NE(Finish(engine::WebRequest::Get("file://" + path + "x")).Error(), "");
}

}  // namespace platform
