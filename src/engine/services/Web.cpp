/*
 * Builds form queries and keeps the shared state of a request. A WebRequest owns the response and
 * the Web service fills it in, while the handle's readers go through Response.
 */
#include "engine/services/Web.h"

#include "engine/core/Text.h"

namespace engine {

WebQuery WebQuery::Form(std::string url, const WebFields& fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields) pairs.push_back(text::UrlEncode(name) + "=" + text::UrlEncode(value));
    return {.url = std::move(url),
            .method = "POST",
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
            .body = text::Join("&", pairs)};
}

void WebResponse::Finish(int statusCode) {
    // 404 gives the error "HTTP 404", while 302 leaves the error empty.
    constexpr int kFirstErrorStatus = 400;
    done = true;
    progress = 1.0f;
    status = statusCode;
    if (status >= kFirstErrorStatus) error = "HTTP " + std::to_string(status);
}

void WebResponse::Fail(std::string reason) {
    // Progress and status keep what they had reached.
    done = true;
    error = std::move(reason);
}

WebRequest::WebRequest(const WebQuery& query) : _response(std::make_shared<WebResponse>()) {
    Web::Get().Start(query, _response);
}

const std::string& WebRequest::Text() const {
    // Static, because the caller gets a reference that must outlive the call.
    static const std::string nothing;
    return IsDone() && Error().empty() ? RawBody() : nothing;
}

void WebRequest::Abort() {
    // An empty handle counts as done, so its null response is never touched, and a finished result
    // keeps its outcome.
    if (!IsDone()) _response->Fail("Aborted");
}

const WebResponse& WebRequest::Response() const {
    static const WebResponse absent = [] {
        WebResponse response;
        response.Fail("No request");
        return response;
    }();
    return _response ? *_response : absent;
}

}  // namespace engine
