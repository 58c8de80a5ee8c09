#pragma once

#include "game/sdk/channels/QVNControl.h"

// The channels of the SDK facade. `->` reaches the running platform's back end; the members are what a channel adds.

class Payment {
public:
    QVNSDKPAY::IPayment* operator->() const { return &QVNSDKControl::QVNControl::getPayImpl(); }

    /// A charge that the store does not sell is answered with false at once.
    void DoCharge(int chargeId, const ChargePurpose& purpose, BoolCallback callback) const;
    void DoCharge(const GP_ChargeItem& item, const ChargePurpose& purpose, BoolCallback callback) const;
};

class User {
public:
    QVNSDKUSER::IUser* operator->() const { return &QVNSDKControl::QVNControl::getUserImpl(); }

    void Init();
    void updateUserInfo(const std::string& nickname, const std::string& phone, ResultCallback onResult) const;
    bool hasRemoteParam(const std::string& key) const;
    std::string getRemoteStringParam(const std::string& key, const std::string& fallback) const;
    bool getRemoteBooleanParam(const std::string& key, bool fallback) const;
    std::int64_t getRemoteLongParam(const std::string& key, std::int64_t fallback) const;
    double getRemoteDoubleParam(const std::string& key, double fallback) const;
    /// Timed pushes are not supported: nothing is scheduled and nothing is called back.
    void sendPushAtTime(const std::string& /*title*/, const std::string& /*message*/, engine::DateTime /*time*/,
                        const IntCallback& /*onResult*/) const {}
    void delPush(const std::string& /*ids*/, const IntCallback& /*onResult*/) const {}

    engine::Ref<SDKCallbackInf> callback;
};

class Push {
public:
    QVNSDKPUSH::IPush* operator->() const { return &QVNSDKControl::QVNControl::getPushImpl(); }

    void ShowAdAndVideo(int position, AdCallback callback) const;
    std::string getVideoPosInfo() const;
};

class Analystics {
public:
    QVNSDKANALY::IAnaly* operator->() const { return &QVNSDKControl::QVNControl::getAnalyImpl(); }
};
