#pragma once

#include "engine/services/Browser.h"

namespace platform {

/// Opens web addresses in the player's browser. Other schemes, such as a phone's store pages, are only logged.
class SystemBrowser : public engine::Browser {
public:
    /// Scripted play logs the addresses and opens nothing.
    explicit SystemBrowser(bool opens = true) : _opens(opens) {}

    void OpenUrl(const std::string& url) override;

private:
    bool _opens;
};

}  // namespace platform
