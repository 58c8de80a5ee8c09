#pragma once

#include <memory>
#include <vector>

#include "engine/services/Web.h"

namespace platform {

/// Web requests over libcurl, advanced a little on every frame. Certificates are verified.
class CurlWeb : public engine::Web {
public:
    CurlWeb();
    ~CurlWeb() override;

    /// True unless the setting "network.reachable" says otherwise: the offline publisher needs no real network.
    bool IsReachable() const override;
    void Start(const engine::WebQuery& query, std::weak_ptr<engine::WebResponse> response) override;
    void Poll() override;

private:
    class Transfer;

    void* _multi;
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

}  // namespace platform
