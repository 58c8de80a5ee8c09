/*
 * Shows addresses that have an entry in _pages as sheets and passes the rest to the wrapped
 * browser.
 */
#include "platform/publisher/StandInBrowser.h"

#include "engine/core/Log.h"
#include "platform/publisher/PublisherSheet.h"

namespace platform {

StandInBrowser::StandInBrowser(std::unique_ptr<engine::Browser> browser) : _browser(std::move(browser)) {
    _pages[std::string(kPrivacyPolicy)].first = "SDK/PrivacyPage";
    _pages[std::string(kTermsOfService)].first = "SDK/TermsPage";
}

void StandInBrowser::OpenUrl(const std::string& url) {
    // Only an exact match counts, so one of these addresses with a query added goes to the wrapped
    // browser.
    const auto page = _pages.find(url);
    if (page == _pages.end()) return _browser->OpenUrl(url);
    engine::Log::Info("Open address: {}", url);
    // A second call while the page is up changes nothing.
    auto& [templatePath, shown] = page->second;
    if (!shown) shown = PublisherSheet::Open(templatePath, [](bool) {});
}

}  // namespace platform
