#pragma once

#include "game/sdk/channels/QVNControl.h"

/// In the editor every charge is paid at once, and counts for no total.
class Payment_Editor : public QVNSDKPAY::IPayment {
public:
    void doInit() override {}
    void DoCharge(const GP_ChargeItem&, const ChargePurpose&, BoolCallback callback) override { callback(true); }
    std::string GetChargeDetailImmediate(const std::string&) override { return ""; }
    void GetChargesDetail(const std::vector<int>&, SkuDetailsCallback) override {}
    void upgardeChargeTo(int, int, int, int, BoolCallback callback) override { callback(true); }
};

/// The domestic platform has no payment service; nothing chooses this back end.
class Payment_CN : public QVNSDKPAY::IPayment {
public:
    void doInit() override { Lacks("doInit"); }
    void DoCharge(const GP_ChargeItem&, const ChargePurpose&, BoolCallback) override { Lacks("DoCharge"); }
    std::string GetChargeDetailImmediate(const std::string&) override {
        Lacks("GetChargeDetailImmediate");
        return "";
    }
    void GetChargesDetail(const std::vector<int>&, SkuDetailsCallback) override { Lacks("GetChargesDetail"); }
    void upgardeChargeTo(int, int, int, int, BoolCallback) override { Lacks("upgardeChargeTo"); }

private:
    static void Lacks(std::string_view method) { printNotImpl(method); }
};
