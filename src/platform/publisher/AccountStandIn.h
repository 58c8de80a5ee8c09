#pragma once

#include <optional>

#include "engine/core/Json.h"
#include "platform/publisher/PublisherSheet.h"
#include "platform/publisher/StandInClass.h"

namespace platform {

/// The publisher's account and server: identity, nickname, gift codes, the server's time and its parameters.
/// What it remembers is in the preferences; what it offers is in the resource "SDK/Server". It also shows where a phone
/// would open the store's page of the game or the publisher's feedback form, and a code that it refuses to a caller
/// opens its own notice.
class AccountStandIn : public StandInClass {
public:
    AccountStandIn();

    /// Once a frame.
    void Work();

private:
    void DefinePage(const std::string& method, const std::string& templatePath, engine::Ref<PublisherSheet>& page);
    void DefineIdentity();
    void DefineParameters();
    void DefineRequests();
    std::string PackageList() const;
    void RedeemForCaller(const std::string& typed, const std::string& receiver);

    engine::Json _parameters;
    std::string _pushReceiver;
    std::optional<int> _framesToPackageList;
    engine::Ref<PublisherSheet> _storePage;
    engine::Ref<PublisherSheet> _feedbackPage;
    engine::Ref<PublisherSheet> _refusedCode;
};

}  // namespace platform
