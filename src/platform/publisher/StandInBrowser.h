#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/services/Browser.h"
#include "platform/publisher/PublisherSheet.h"

namespace platform {

/// Opens addresses: the publisher's own pages, its privacy policy and its terms, it shows as the publisher's sheets,
/// one at a time; all others go on to the browser it is given.
class StandInBrowser : public engine::Browser {
public:
    /// Where the game finds the stand-in's pages when no real address is set.
    static constexpr std::string_view kPrivacyPolicy = "inproc://publisher/privacy";
    static constexpr std::string_view kTermsOfService = "inproc://publisher/terms";

    explicit StandInBrowser(std::unique_ptr<engine::Browser> browser);

    void OpenUrl(const std::string& url) override;

private:
    std::unique_ptr<engine::Browser> _browser;
    /// By address: the page's template, and the page while it is up.
    std::map<std::string, std::pair<std::string, engine::Ref<PublisherSheet>>, std::less<>> _pages;
};

}  // namespace platform
