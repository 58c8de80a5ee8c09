#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Service.h"

namespace engine {

/// Names with values, in order; a name may repeat.
using WebFields = std::vector<std::pair<std::string, std::string>>;

/// What to ask of a server. The address is "http://", "https://" or "file://".
struct WebQuery {
    std::string url;
    std::string method = "GET";
    WebFields headers{};
    std::string body{};
    /// The request fails once nothing has moved for this long.
    float timeoutSeconds = 30.0f;

    /// A POST whose body is the URL-encoded fields.
    static WebQuery Form(std::string url, const WebFields& fields);
};

/// How a request stands; filled in by the Web service.
struct WebResponse {
    bool done = false;
    float progress = 0.0f;
    int status = 0;
    std::string body;
    std::string error;
    WebFields headers;

    /// Ends with the server's answer; a status of 400 or more is an error that names the number.
    void Finish(int statusCode);
    /// Ends without an answer.
    void Fail(std::string reason);
};

/// A handle to a running or finished request: `AWAIT(request)`, then read it. Dropping the last copy cancels it.
class WebRequest {
public:
    /// No request: tests false, and counts as done with an error.
    WebRequest() = default;
    explicit WebRequest(const WebQuery& query);

    static WebRequest Get(std::string url) { return WebRequest(WebQuery{.url = std::move(url)}); }
    static WebRequest Post(std::string url, const WebFields& form) {
        return WebRequest(WebQuery::Form(std::move(url), form));
    }

    explicit operator bool() const { return _response != nullptr; }
    /// Never true in the frame that started the request.
    bool IsDone() const { return Response().done; }
    /// 0 to 1.
    float Progress() const { return Response().progress; }
    /// Empty unless the request failed.
    const std::string& Error() const { return Response().error; }
    int StatusCode() const { return Response().status; }
    /// The body, text or binary; empty until the request is done, and after a failure.
    const std::string& Text() const;
    /// The body as received, also that of an error page.
    const std::string& RawBody() const { return Response().body; }
    const WebFields& ResponseHeaders() const { return Response().headers; }

    /// Ends a running request with an error, for every copy of this handle.
    void Abort();

private:
    const WebResponse& Response() const;

    std::shared_ptr<WebResponse> _response;
};

/// Carries web requests. Game code makes a WebRequest, and comes here only to ask for the network's state.
class Web : public Service<Web> {
public:
    virtual bool IsReachable() const = 0;
    /// Reachable by Wi-Fi or cable, and not by mobile data.
    virtual bool IsOnLocalNetwork() const { return IsReachable(); }
    /// The service gives up once `response` has expired or is done.
    virtual void Start(const WebQuery& query, std::weak_ptr<WebResponse> response) = 0;
    /// Once a frame: the only place where responses change.
    virtual void Poll() = 0;
};

}  // namespace engine
