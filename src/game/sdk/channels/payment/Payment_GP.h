/*
 * Declares the payment back end that talks to Java, where purchases and product queries answer
 * through callbacks and the single-charge text is returned directly.
 */
#pragma once

#include "game/sdk/channels/SdkJavaClass.h"
#include "game/sdk/channels/payment/IPayment.h"

/// Payments through the Java class "pay.Payment".
class Payment_GP : public QVNSDKPAY::IPayment {
public:
    void doInit() override;
    void DoCharge(const GP_ChargeItem& item, const ChargePurpose& purpose, BoolCallback callback) override;
    std::string GetChargeDetailImmediate(const std::string& cid) override;
    void GetChargesDetail(const std::vector<int>& chargeIds, SkuDetailsCallback callback) override;
    void upgardeChargeTo(int chargeIdNew, int chargeIdOld, int itemIdFor, int consumePath,
                         BoolCallback callback) override;

private:
    // Loaded by doInit, not on first use; it tests false until a load has succeeded.
    SdkJavaClass mJava;
};
