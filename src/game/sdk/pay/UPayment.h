#pragma once

#include "game/sdk/SdkCallbacks.h"
#include "game/sdk/logs/ULogData.h"
#include "game/sdk/pay/UPayItem.h"
#include "game/tools/UTools.h"

class UPaymentSDK;

/// A hook for a gift offer around a charge. The game installs none.
class UOnStartPayListener {
public:
    virtual ~UOnStartPayListener() = default;

    virtual void OnStart(int chargeId, BoolCallback answer) = 0;
    /// True when it takes over: its answer then starts or fails the charge.
    virtual bool OnShowGift(int chargeId, const std::string& desc, const std::string& message, BoolCallback answer) = 0;
    virtual void ShowLittleChargeGift() = 0;
};

/// Runs one real-money charge at a time, keeps the totals and grants the paid row's rewards. A started charge has no
/// time-out, since a real payment may take long.
class UPayment : public USingletonMono<UPayment> {
public:
    /// A charge starts (true) or ends (false), with its id.
    static inline engine::Event<bool, int> OnPayTriggerEvent;
    /// A charge has ended: paid, charge id, money, record.
    static inline engine::Event<bool, int, float, const std::optional<ULogData>&> OnPayEvent;

    static engine::Ref<UPayment> Instance();

    /// Buys the configured row for real money.
    void StartPayment(int itemId, int count, UDealPayReason reason, bool needCheckConfirm, UPayCallback callback,
                      const std::optional<ULogData>& logData);
    /// `payItem` may be null; its rewards are granted when the charge is paid.
    void StartBuyCharge(int chargeId, UPayCallback callback, const UPayItem* payItem,
                        const std::optional<ULogData>& logData);
    /// Only marks a charge as running: large payments have no SDK side.
    void StartLargePayment(int chargeId, UPayCallback onPayResult, const std::optional<ULogData>& logData, int channel);
    void OnPayHandleResult(int resultCode, int cid1 = -1, int price = -1);
    void OnCancel(int code) { OnPayHandleResult(code); }

    bool IsCanPay() const { return !isPaying; }
    /// While a charge runs, answers the callback with that and gives true.
    bool RefuseIfBusy(const UPayCallback& callback) const;
    const std::optional<ULogData>& CurLogData() const { return mCurLogData; }
    void SetPaymentListener(std::shared_ptr<UOnStartPayListener> listener) { mPayListener = std::move(listener); }
    bool IsNeedShowChargeGiftUI(bool isGift) const;
    /// Two of the publisher's apps keep the confirmation and special-user features.
    static bool keepSpecialFunc();

    static float TotalPay();
    static float TodayPay();
    static int GetPaySuccessTimes(int chargeId);
    static void SetPaySuccessTimes(int chargeId);

    engine::Ref<UPaymentSDK> paySDK;

protected:
    void OnFirstFrame() override { ListenForAnswers(); }

private:
    void ListenForAnswers();
    void BeginCharge(UPayCallback callback, const UPayItem* payItem, const std::optional<ULogData>& logData);
    bool NeedsCurrencyConfirm(int itemId) const;
    /// True when the listener has taken over the charge.
    bool OfferToListener(int chargeId);
    void Credit(int chargeId, float money);

    bool isPaying = false;
    bool _listening = false;
    UPayCallback mPayCallback;
    const UPayItem* mCurPayItem = nullptr;
    std::optional<ULogData> mCurLogData;
    std::shared_ptr<UOnStartPayListener> mPayListener;
};

/// The answer for a deal that the pay table has no price for.
UPayResult MissingPriceResult(int itemId, int count, UDealPayReason reason);
/// The answer for a deal whose row has a reward that cannot be read, refused before anything is taken.
UPayResult UnreadableRewardResult(int itemId, UDealPayReason reason, const UPayItem& row);
