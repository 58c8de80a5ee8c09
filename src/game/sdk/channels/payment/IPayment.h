#pragma once

#include <vector>

#include "game/sdk/channels/payment/SkuDetails.h"
#include "game/sdk/stores/GP_ChargeItem.h"

/// What a charge or a spending was for; only the logs read it.
struct ChargePurpose {
    bool isBuyItem = true;
    int itemIdFor = 0;
    int consumePath = 0;
};

namespace QVNSDKPAY {

/// The payment service of one platform, with the player's running totals.
class IPayment {
public:
    virtual ~IPayment() = default;

    /// Says in the log that this platform's back end lacks the operation.
    static void printNotImpl(std::string_view method);

    virtual void doInit() = 0;
    virtual void DoCharge(const GP_ChargeItem& item, const ChargePurpose& purpose, BoolCallback callback) = 0;
    virtual std::string GetChargeDetailImmediate(const std::string& cid) = 0;
    virtual void GetChargesDetail(const std::vector<int>& chargeIds, SkuDetailsCallback callback) = 0;
    virtual void upgardeChargeTo(int chargeIdNew, int chargeIdOld, int itemIdFor, int consumePath,
                                 BoolCallback callback) = 0;

    static float TotalPay();
    static void SetTotalPay(float money);
    static float TodayPay();
    static void SetTodayPay(float money);
    static std::string GetCurrentDay();

    /// The description of a charge that the Java side gets.
    static engine::Json getPayDic(const GP_ChargeItem& item);
    static std::string getPayData(const GP_ChargeItem& item);
};

}  // namespace QVNSDKPAY
