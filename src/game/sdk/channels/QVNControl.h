#pragma once

#include "engine/core/Enum.h"
#include "game/sdk/channels/account/IUser.h"
#include "game/sdk/channels/ads/IPush.h"
#include "game/sdk/channels/payment/IPayment.h"
#include "game/sdk/channels/statistics/IAnaly.h"
#include "game/sdk/channels/statistics/ILog.h"

NAMED_ENUM(UPlatType, GP, IOS, CN);

/// Chooses each service's back end on first use: the editor's stub, or the Android one.
namespace QVNSDKControl::QVNControl {

inline constexpr UPlatType mPlat = UPlatType::GP;

QVNSDKPUSH::IPush& getPushImpl();
QVNSDKUSER::IUser& getUserImpl();
QVNSDKPAY::IPayment& getPayImpl();
QVNSDKLOG::ILog& getLogImpl();
QVNSDKANALY::IAnaly& getAnalyImpl();

/// Says in the log that this platform's back end lacks the operation.
void printNotImpl(std::string_view method);

}  // namespace QVNSDKControl::QVNControl
