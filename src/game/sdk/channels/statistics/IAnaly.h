#pragma once

#include "game/sdk/channels/SdkJavaClass.h"

namespace QVNSDKANALY {

/// The statistics service of one platform: named events and the store funnel. By itself it sends nothing.
class IAnaly {
public:
    virtual ~IAnaly() = default;

    virtual void Init() {}
    virtual void SendLog(const std::string& /*category*/, const std::string& /*action*/, const std::string& /*label*/) {
    }
    virtual void SendStreamEvent(const std::string& /*eventName*/, const std::string& /*param*/,
                                 bool /*newUserEvent*/) {}
    virtual void SendViewCharges(const std::string& /*pageName*/, const std::vector<int>& /*ids*/) {}
    virtual void SendCallCharge(const std::string& /*pageName*/, int /*chargeId*/) {}
    virtual void SendChargeSuccess(const std::string& /*pageName*/, int /*chargeId*/) {}
};

}  // namespace QVNSDKANALY

class Analy_Editor : public QVNSDKANALY::IAnaly {};

/// Statistics through the Java class "analysis.Analystics". A charge that the store does not sell is left out.
class Analy_GP : public QVNSDKANALY::IAnaly {
public:
    void Init() override { mJava.Load("analysis.Analystics"); }
    void SendLog(const std::string& category, const std::string& action, const std::string& label) override {
        mJava.Call("Send", category, action, label);
    }
    void SendStreamEvent(const std::string& eventName, const std::string& param, bool newUserEvent) override {
        mJava.Call("sendStreamEvent", eventName, param, newUserEvent ? 1 : 0);
    }
    void SendViewCharges(const std::string& pageName, const std::vector<int>& ids) override;
    void SendCallCharge(const std::string& pageName, int chargeId) override {
        SendCharge("sendCallCharge", pageName, chargeId);
    }
    void SendChargeSuccess(const std::string& pageName, int chargeId) override {
        SendCharge("sendChargeSuccess", pageName, chargeId);
    }

private:
    void SendCharge(const std::string& method, const std::string& pageName, int chargeId);

    SdkJavaClass mJava;
};
