#pragma once

#include <map>

#include "engine/services/JavaBridge.h"

namespace platform {

class AccountStandIn;

/// Takes the place of the publisher's Java side, with no network and no money: it answers every request exactly once,
/// in a later frame. See docs/publisher.md.
class OfflinePublisher : public engine::JavaBridge {
public:
    /// Throws when one of its settings has a value that it does not know.
    OfflinePublisher();

    /// Every class exists; one without a stand-in of its own only records its calls.
    engine::JavaHandle FindClass(const std::string& name) override;
    engine::JavaHandle CurrentActivity() override { return FindClass("Activity"); }

protected:
    void Work() override;

private:
    std::shared_ptr<AccountStandIn> _account;
    std::map<std::string, engine::JavaHandle> _classes;
};

}  // namespace platform
