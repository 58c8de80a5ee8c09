#pragma once

#include "engine/scene/Component.h"

/// Hands one charge to the publisher's SDK, and holds the switches about the payer.
class UPaymentSDK : public engine::Component {
public:
    /// The answer comes through UJavaInterface: at once, as a failure, for a charge that cannot be made.
    void startPayment(int chargeIndex);
    static bool HasLargeCharge() { return false; }

    bool IsSpecialUser() const;
    static bool NeedShowSmallGiftPush();
    std::string BwcCode() const { return _bwcCode.empty() ? "0" : _bwcCode; }
    static bool MonthlyStatus();
    bool IsCTCard() const;
    bool IsCMCard() const;
    bool IsCUCard() const;
    const std::string& GetPhoneCardSymbol() const { return phoneCardSymbl; }

    static std::string GetAbout();
    static std::string GetHelp();
    static void exitGame();
    static bool HaveMoreGame() { return false; }
    static bool IsMusicOpen() { return true; }

    /// The charge last started.
    int curChargeId = -1;
    std::string phoneCardSymbl;
    std::string _bwcCode;
};

/// On the object "JavaInterface": receives the payment answer as a text.
class UJavaInterface : public engine::Component {
public:
    static inline engine::Ref<UJavaInterface> self;

    static void Reflect(engine::Type<UJavaInterface>& type);

    void handleResult(const std::string& result);

    /// The result code, and two numbers that are always -1.
    engine::Event<int, int, int> OnPayResultHandle;

protected:
    void OnWake() override;
};
