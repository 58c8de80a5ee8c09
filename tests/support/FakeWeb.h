#pragma once

#include <functional>
#include <optional>

#include "engine/services/Web.h"

namespace test {

/// Answers requests on the next frame from a script. "file://" addresses are read from disk, and a request that
/// nothing answers fails as if there were no server.
class FakeWeb : public engine::Web {
public:
    /// Called on every frame until it finishes or fails the response, so it can also stall or report progress.
    using Handler = std::function<void(const engine::WebQuery&, engine::WebResponse&)>;

    bool reachable = true;
    bool mobileData = false;
    std::vector<engine::WebQuery> queries;

    /// For every address that contains `urlPart`; the latest matching rule wins.
    void Handle(std::string urlPart, Handler handler);
    void Answer(std::string urlPart, std::string body, int status = 200);

    bool IsReachable() const override { return reachable; }
    bool IsOnLocalNetwork() const override { return reachable && !mobileData; }
    void Start(const engine::WebQuery& query, std::weak_ptr<engine::WebResponse> response) override;
    void Poll() override;

private:
    void Serve(const engine::WebQuery& query, engine::WebResponse& response);

    std::vector<std::pair<std::string, Handler>> _rules;
    std::vector<std::pair<engine::WebQuery, std::weak_ptr<engine::WebResponse>>> _running;
};

/// The fields of a form post, in order.
engine::WebFields FormFields(const std::string& body);

}  // namespace test
