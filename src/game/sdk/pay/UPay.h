#pragma once

#include "game/sdk/SdkCallbacks.h"
#include "game/sdk/logs/ULogData.h"
#include "game/sdk/pay/UPaymentConfigManager.h"

class UOnStartPayListener;

/// Purchases. A deal is paid with the first that works of materials, coins or diamonds, and real money; all but real
/// money answer inside the call.
namespace USDKUtils::UPay {

using UPaymentConfigManager::GetCharge;
using UPaymentConfigManager::GetPayConfigItem;

float TotalPay();
float TodayPay();
/// No real-money charge is running.
bool IsCanPay();
int GetPaySuccessTimes(int chargeId);
bool HasLargeCharge();
void SetBeforeStartChargeListener(std::shared_ptr<UOnStartPayListener> listener);

/// A null `payItem` is looked up. With the last flag, missing coins or diamonds are first bought for real money.
void Buy(const UPayItem* payItem, int itemId, int buyCount, int pageId, bool needCheckConfirm, UPayCallback callback,
         bool callChargeWhenCoinOrDiamondNotEnough);
void Upgrade(const UPayItem* payItem, int itemId, int toLevel, int pageId, UPayCallback callback,
             bool callChargeWhenCoinOrDiamondNotEnough);
void QuickUpgrade(const UPayItem* payItem, int itemId, int maxLevel, int pageId, UPayCallback callback,
                  bool callChargeWhenCoinOrDiamondNotEnough);

/// These take real money only.
void Buy(int itemId, int count, UPayCallback callback, const std::optional<ULogData>& logData, bool needCheckConfirm);
void Upgrade(int itemId, int level, UPayCallback callback, const std::optional<ULogData>& logData);
void QuickUpgrade(int itemId, int level, UPayCallback callback, const std::optional<ULogData>& logData);
void BuyLargePayment(int chargeId, UPayCallback onPayResult, const std::optional<ULogData>& logData, int channel);
/// One charge without a row, so nothing is granted.
void DoCharge(int chargeId, bool isBuyItem, int itemIdFor, int consumePath, BoolCallback callback);

}  // namespace USDKUtils::UPay
