/*
 * Holds one purchase request and one restore callback until the plug-in's reports, a failed check
 * or a timeout answers them. Buy only stores the request; OnFrame then checks the connection,
 * billing and the product list before it marks the request as sent and starts its clock. Answer
 * ends a purchase and AnswerRestore a restore. Product details come in through SetProductList and
 * are looked up by product id.
 */
#include "game/store/iap/Iap.h"

#include "engine/core/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/services/FileSystem.h"
#include "engine/services/Web.h"
#include "game/app/utils/CollectionUtils.h"

REGISTER_TYPE(Iap);

void Iap::Reflect(engine::Type<Iap>& type) {
    type.Method("IABBillingSupported", &Iap::IABBillingSupported)
        .Method("IABBillingNotSupported", &Iap::IABBillingNotSupported)
        .Method("IABQueryInventoryFailed", &Iap::IABQueryInventoryFailed)
        .Method("IABPurchaseFailed", &Iap::IABPurchaseFailed)
        .Method("IABConsumePurchaseFailed", &Iap::IABConsumePurchaseFailed);
}

void Iap::Init(std::vector<Id> ids) {
    _iapIds = std::move(ids);
    for (Id& id : _iapIds) {
        // Each stored id gets a way back to this object. The lookup happens when the id asks, so
        // Init may run before the product list arrives.
        id.ProductInfoProvider = [self = engine::Ref<Iap>(this)](const Id& asked, int quantity) {
            return self->GetProductInfo(asked, quantity);
        };
    }
}

std::vector<std::string> Iap::GetProductsIds() const {
    std::vector<std::string> productIds;
    for (const Id& id : _iapIds) productIds = Utils::ConcatLists(std::move(productIds), id.GetProductsIds());
    return productIds;
}

// Matches a product id of any quantity. The pointer leads into _iapIds, so it must not be kept
// across another Init; null means no match.
const Iap::Id* Iap::FindId(const std::string& productId) const {
    const auto found =
        std::ranges::find_if(_iapIds, [&](const Id& id) { return Utils::Contains(id.GetProductsIds(), productId); });
    return found == _iapIds.end() ? nullptr : &*found;
}

// Stricter than the other overload: the product id must be the one that the id has for this very
// quantity.
const Iap::Id* Iap::FindId(const std::string& productId, int quantity) const {
    const auto found = std::ranges::find_if(_iapIds, [&](const Id& id) { return id[quantity] == productId; });
    return found == _iapIds.end() ? nullptr : &*found;
}

// Empty until SetProductList has delivered a matching product.
std::optional<Iap::ProductInfo> Iap::GetProductInfo(const Id& id, int quantity) const {
    const auto found = std::ranges::find(_productInfos, id[quantity], &ProductInfo::ProductId);
    return found == _productInfos.end() ? std::nullopt : std::optional(*found);
}

std::string Iap::PurchasesFilePath() {
    return engine::path::Combine(engine::Device::Get().persistentDataPath, "purchases.json");
}

void Iap::Buy(const Id& id, engine::Callback<BuyResult> callback, int quantity) {
    // A second request is refused at once and the first goes on undisturbed.
    if (_response) return callback(BuyResult::Pending);
    _response = Response{{id, quantity}, std::move(callback)};
}

void Iap::OnFrame() {
    if (!_response) return;
    if (_response->requested) {
        // Time counts only once the request is marked as sent. With frames of 0.5 seconds the sum
        // is exactly 20 after 40 frames, which is not yet over the limit, so the 41st answers
        // Timeout.
        _response->time += engine::Time::Delta();
        if (_response->time > Timeout) Answer(BuyResult::Timeout);
    } else if (!engine::Web::Get().IsReachable()) {
        Answer(BuyResult::ErrorConnectionDisabled);
    } else if (!_billingSupported) {
        Answer(BuyResult::Disabled);
    } else {
        // Without a product list the request stays unsent, and the same checks run again next
        // frame.
        _response->requested = _receivedProductList;
    }
}

void Iap::Answer(BuyResult result) {
    // The request is cleared before its callback runs, so the callback may call Buy again without
    // getting Pending. A late answer finds nothing and is dropped.
    if (_response) std::exchange(_response, std::nullopt)->callback(result);
}

void Iap::RestorePurchases(engine::Callback<bool, int> callback) {
    _restorePurchasesCallback = std::move(callback);
    _numberOfRestoredPurchases = 0;
    // Without billing the answer comes before this call returns, with a count of 0.
    if (!_billingSupported) AnswerRestore(false);
}

void Iap::SetProductList(std::vector<ProductInfo> products) {
    _productInfos = std::move(products);
    // An empty list counts as received too, and lets a stored request go ahead.
    _receivedProductList = true;
}

// One failed query ends both the waiting purchase and the waiting restore.
void Iap::IABQueryInventoryFailed(const std::string&) {
    _waitingProductList = false;
    Answer(BuyResult::ErrorProductList);
    AnswerRestore(false);
}

void Iap::IABPurchaseFailed(const std::string& error) {
    // Either text is enough to count as the player's own choice; other errors become Error.
    const bool cancelled = engine::text::Contains(error, "-1005") || engine::text::Contains(error, "User cancelled");
    Answer(cancelled ? BuyResult::Cancelled : BuyResult::Error);
}
