#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/services/Web.h"

namespace test {

/// A real HTTP server on a free loopback port, for use with platform::CurlWeb. Unknown paths get 404.
class LoopbackServer {
public:
    struct Reply {
        std::string body;
        int status = 200;
        /// Sends only that many bytes of the body, and then drops the connection.
        std::optional<size_t> cutAfter{};
    };
    /// Runs on a thread of the server. The query's `url` is the path with its query string.
    using Handler = std::function<Reply(const engine::WebQuery&)>;

    LoopbackServer();
    ~LoopbackServer();

    std::string Url(const std::string& path = {}) const;
    void Handle(const std::string& path, Handler handler);
    void Serve(const std::string& path, std::string body, int status = 200);
    std::vector<engine::WebQuery> Requests() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace test
