/*
 * Answers web requests from scripted rules without a network. Start only records and queues a
 * request; Poll later serves each queued one through the first matching rule, or from disk, and
 * queues it again while its response is unfinished.
 */
#include "support/FakeWeb.h"

#include "engine/core/Text.h"
#include "engine/services/FileSystem.h"

namespace test {

void FakeWeb::Handle(std::string urlPart, Handler handler) {
    // New rules go to the front and Serve takes the first match, which is how a later rule
    // overrides an earlier one.
    _rules.emplace(_rules.begin(), std::move(urlPart), std::move(handler));
}

void FakeWeb::Answer(std::string urlPart, std::string body, int status) {
    Handle(std::move(urlPart),
           [body = std::move(body), status](const engine::WebQuery&, engine::WebResponse& response) {
               response.body = body;
               response.Finish(status);
           });
}

void FakeWeb::Start(const engine::WebQuery& query, std::weak_ptr<engine::WebResponse> response) {
    queries.push_back(query);
    _running.emplace_back(query, std::move(response));
}

void FakeWeb::Poll() {
    // The list is emptied before the loop, so a request that a handler starts goes into the new
    // list and waits for the next poll, without disturbing this iteration.
    for (const auto& [query, weakResponse] : std::exchange(_running, {})) {
        const auto response = weakResponse.lock();
        // A request whose owner has let go of the response, or whose response is already done,
        // leaves the queue here.
        if (!response || response->done) continue;
        Serve(query, *response);
        if (!response->done) _running.emplace_back(query, response);
    }
}

void FakeWeb::Serve(const engine::WebQuery& query, engine::WebResponse& response) {
    for (const auto& [urlPart, handler] : _rules) {
        if (engine::text::Contains(query.url, urlPart)) return handler(query, response);
    }
    constexpr std::string_view kFileScheme = "file://";
    if (!query.url.starts_with(kFileScheme)) return response.Fail("Couldn't connect to server");
    try {
        // The rest of the address is used as the path exactly as it stands, without decoding
        // escapes.
        response.body = engine::FileSystem::Get().ReadAll(query.url.substr(kFileScheme.size()));
        response.Finish(200);
    } catch (const engine::FileError& error) {
        response.Fail(error.what());
    }
}

engine::WebFields FormFields(const std::string& body) {
    engine::WebFields fields;
    for (const std::string& pair : engine::text::Split(body, '&', engine::text::SplitOptions::RemoveEmpty)) {
        // Splitting comes before decoding, so an escaped separator stays inside its value:
        // "name=a%26b" gives "name" and "a&b". Each pair needs an "=", as at() throws without a
        // second half.
        const auto halves = engine::text::Split(pair, '=');
        fields.emplace_back(engine::text::UrlDecode(halves.at(0)), engine::text::UrlDecode(halves.at(1)));
    }
    return fields;
}

}  // namespace test
