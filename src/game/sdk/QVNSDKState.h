#pragma once

#include "engine/scene/World.h"
#include "game/sdk/QVNSDK.h"
#include "game/sdk/channels/Channels.h"
#include "game/sdk/channels/statistics/LogSender.h"

/// What the SDK facade holds: its channels, the server's parameters and its events. For the SDK layer's own use.
struct QVNSDKState : engine::System {
    /// Throws before QVNSDK::Init.
    SDKCallback& Inf() const {
        if (!mInf) throw std::logic_error("the SDK has not been started");
        return *mInf;
    }

    Push push;
    Payment payment;
    Analystics analys;
    User user;
    __LogSender log;
    std::shared_ptr<SDKCallback> mInf;

    std::string serverControlData;
    std::map<std::string, std::string> serverDynamicData;
    std::vector<std::string> missOrdersBeforeEventReg;
    bool checkChargeCountryBySDK = false;
    bool isAlreadyRefuseStoragePermission = false;

    engine::Event<const std::string&> OnGotPackageListDataEvent;
    engine::Event<const std::string&> OnQVNMissOrderEvent;
    engine::Event<> OnRefuseStoragePermissionEvent;
};

namespace QVNSDK {

inline QVNSDKState& State() {
    return engine::SystemOf<QVNSDKState>();
}

}  // namespace QVNSDK
