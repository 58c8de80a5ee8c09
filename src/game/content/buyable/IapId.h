#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/Device.h"
#include "game/content/items/Identity.h"

namespace engine {
template <class T>
class Type;
}

/// Iap::ProductInfo: a product as the platform's store describes it.
struct IapProductInfo {
    std::string ProductId;
    std::string Title;
    std::string Description;
    std::string Price;
    std::string FormattedPrice;
    std::string CurrencyCode;
};

/// Iap::Id: the names of one product in the platforms' stores.
class IapId : public INamed {
public:
    /// The id on one platform. With quantities it is a format whose {0} takes one of them, or nothing.
    class PlatformId {
    public:
        static void Reflect(engine::Type<PlatformId>& type);

        engine::RuntimePlatform Platform() const { return _platform; }
        std::vector<std::string> GetProductsIds() const;
        std::string GetProductId(int quantity) const;
        /// 0 for another product's id.
        int ExtractQuantity(const std::string& productId) const;

    private:
        std::string PlainId() const;

        engine::RuntimePlatform _platform = engine::RuntimePlatform::Android;
        std::string _id;
        std::vector<int> _quantities;
    };

    static void Reflect(engine::Type<IapId>& type);

    std::function<std::string(const IapId&)> NameProvider;
    std::function<std::optional<IapProductInfo>(const IapId&, int)> ProductInfoProvider;

    std::string Name() const override { return NameProvider ? NameProvider(*this) : std::string(); }
    bool Consumable() const { return _consumable; }
    int ExpectedPriceTier() const { return _expectedPriceTier; }
    bool HasValue() const { return !_defaultId.empty() || !_platformIds.empty(); }

    std::vector<std::string> GetProductsIds() const;
    /// The product id for a quantity.
    std::string operator[](int quantity) const;
    int ExtractQuantity(const std::string& productId) const;
    std::optional<IapProductInfo> GetProductInfo(int quantity) const;

private:
    const PlatformId* OnThisPlatform() const;

    std::string _defaultId;
    bool _consumable = false;
    int _expectedPriceTier = 0;
    std::vector<PlatformId> _platformIds;
};
