#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/content/buyable/IapId.h"

/// The front end of a platform billing plug-in. The game pays through the publisher instead and only asks this for a
/// restore, which fails as long as no plug-in has reported that billing works.
class Iap : public engine::Component {
public:
    using Id = IapId;
    using ProductInfo = IapProductInfo;

    NESTED_ENUM(BuyResult, Unknown = 0, Succeeded = 1, Disabled = -1, Error = -2, ErrorConnectionDisabled = -3,
                ErrorProductList = -4, Timeout = -10, Cancelled = -11, Pending = -12);

    struct Transaction {
        std::string ProductId() const { return id[Quantity]; }

        Id id;
        int Quantity = 1;
        std::string TransactionIdentifier{};
        std::string Data{};
    };

    /// Seconds that a sent request waits for its answer.
    static constexpr float Timeout = 20;
    static constexpr const char* ConsumablePayload = "consume";
    static constexpr const char* NonConsumablePayload = "nonconsume";

    static void Reflect(engine::Type<Iap>& type);

    /// For a plug-in to raise.
    engine::Event<const Transaction&> TransactionSucceeded;
    engine::Event<const Id&, const ProductInfo&> ProductInfoReceived;
    engine::Event<> ProductListReceived;

    void Init(std::vector<Id> ids);
    const std::vector<Id>& Ids() const { return _iapIds; }
    std::vector<std::string> GetProductsIds() const;
    const Id* FindId(const std::string& productId) const;
    const Id* FindId(const std::string& productId, int quantity) const;
    std::optional<ProductInfo> GetProductInfo(const Id& id, int quantity) const;
    /// No file is kept there.
    static std::string PurchasesFilePath();

    /// No file is kept, so both do nothing.
    void LoadPurchases() {}
    void SavePurchases() {}

    /// One request at a time.
    void Buy(const Id& id, engine::Callback<BuyResult> callback, int quantity = 1);
    /// Answers whether it worked, and how many purchases came back.
    void RestorePurchases(engine::Callback<bool, int> callback);

    // What the plug-in reports.
    void SetProductList(std::vector<ProductInfo> products);
    void RestorePurchasesCallbackSucceeded() { AnswerRestore(true); }
    void IABBillingSupported() { _billingSupported = true; }
    void IABBillingNotSupported(const std::string&) { _billingSupported = false; }
    void IABQueryInventoryFailed(const std::string& error);
    void IABPurchaseFailed(const std::string& error);
    void IABConsumePurchaseFailed(const std::string&) { Answer(BuyResult::Error); }

protected:
    void OnFrame() override;

private:
    struct Response {
        Transaction transaction;
        engine::Callback<BuyResult> callback;
        float time = 0;
        bool requested = false;
    };

    void Answer(BuyResult result);
    void AnswerRestore(bool succeeded) {
        std::exchange(_restorePurchasesCallback, nullptr)(succeeded, _numberOfRestoredPurchases);
    }

    std::optional<Response> _response;
    std::vector<Id> _iapIds;
    engine::Callback<bool, int> _restorePurchasesCallback;
    /// What a billing plug-in delivered again during the restore; no plug-in here does.
    int _numberOfRestoredPurchases = 0;
    std::vector<ProductInfo> _productInfos;
    bool _billingSupported = false;
    bool _receivedProductList = false;
    /// Nothing here asks a plug-in for the product list, so only a failed query clears it.
    bool _waitingProductList = false;
};
