#include "platform/publisher/OfflinePublisher.h"

#include "platform/publisher/AccountStandIn.h"
#include "platform/publisher/AdStandIn.h"
#include "platform/publisher/PaymentStandIn.h"

namespace platform {

OfflinePublisher::OfflinePublisher() : _account(std::make_shared<AccountStandIn>()) {
    _classes = {{"account.DARUD", _account},
                {"pay.Payment", std::make_shared<PaymentStandIn>()},
                {"ad.AdSDKApi", std::make_shared<AdStandIn>()}};
}

engine::JavaHandle OfflinePublisher::FindClass(const std::string& name) {
    constexpr std::string_view kSdkPackage = "com.kelvora.sdk.";
    const std::string shortName = name.starts_with(kSdkPackage) ? name.substr(kSdkPackage.size()) : name;
    engine::JavaHandle& found = _classes[shortName];
    if (!found) found = std::make_shared<StandInClass>(shortName);
    return found;
}

void OfflinePublisher::Work() {
    _account->Work();
}

}  // namespace platform
