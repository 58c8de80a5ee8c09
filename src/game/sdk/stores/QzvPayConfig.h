#pragma once

#include "game/sdk/stores/GP_ChargeItem.h"
#include "game/tools/UTools.h"

/// One charge of the game, with its product code and price in each store.
struct PayItem {
    static void Reflect(engine::Type<PayItem>& type);

    int chargeId = 0;
    bool isMonthly = false;
    std::string displayName;
    std::string gpName;
    float gpPrice = 0;
    std::string miName;
    float miPrice = 0;
    std::string iosName;
    float iosPrice = 0;
};

/// The real-money products, and the kind of store they are sold through. Without this component nothing is for sale.
class QzvPayConfig : public USingletonMono<QzvPayConfig> {
public:
    static void Reflect(engine::Type<QzvPayConfig>& type);
    static engine::Ref<QzvPayConfig> getInstance() { return Instance(); }

    /// Nothing when the store does not sell that charge.
    static std::optional<GP_ChargeItem> GetPayItem(int chargeIndex);
    static std::vector<int> getAllChargeIds();
    /// The store's product codes.
    static std::vector<std::string> getAllCharges(bool isMonth);

    std::vector<std::string> getAllNormalCharges() const { return OwnProductCodes(false); }
    std::vector<std::string> getAllMonthCharges() const { return OwnProductCodes(true); }
    std::vector<int> OwnChargeIds() const;

    std::vector<PayItem> GPPayItems;
    EnumChargeType mChargeType = EnumChargeType::GooglePlay;

protected:
    void OnWake() override;

private:
    /// The list of the build's store, if it has one of its own.
    const GPChargeConfigGroup* StoreList() const;
    std::optional<GP_ChargeItem> FindProduct(int chargeIndex) const;
    std::optional<GP_ChargeItem> OwnProduct(int chargeIndex) const;
    std::vector<std::string> OwnProductCodes(bool isMonth) const;

    static inline std::map<int, PayItem> payIndexMaps;
};
