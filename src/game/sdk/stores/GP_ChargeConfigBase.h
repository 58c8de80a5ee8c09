/*
 * Two store components inherit one product list and the queries over it, which all forward to the
 * group. Each class keeps its own static reference, set in OnWake, and QzvPayConfig reaches the
 * list through it.
 */
#pragma once

#include "game/sdk/stores/GP_ChargeItem.h"
#include "game/tools/UTools.h"

/// The products of a store that has one list for all countries.
class GP_ChargeConfigBase : public engine::Component {
public:
    static void Reflect(engine::Type<GP_ChargeConfigBase>& type);

    std::optional<GP_ChargeItem> findByChargeIndex(int index) const { return mGoup.Find(index); }
    // Codes are the items' chargeName; the flag must equal an item's isMonth, so false gives the
    // one-off products.
    std::vector<std::string> getAllNormalCharges() const { return mGoup.ProductCodes(false); }
    std::vector<std::string> getAllMonthCharges() const { return mGoup.ProductCodes(true); }
    std::vector<int> getAllChargeIds() const { return mGoup.ChargeIds(); }

    GPChargeConfigGroup mGoup;
};

class GP_HUAWEIChargeConfig : public GP_ChargeConfigBase {
public:
    static engine::Ref<GP_HUAWEIChargeConfig> Instance();

protected:
    void OnWake() override;

private:
    static inline engine::Ref<GP_HUAWEIChargeConfig> _instance;
};

class GP_MIChargeConfig : public GP_ChargeConfigBase {
public:
    // Does no scene search, unlike GP_HUAWEIChargeConfig::Instance, so it stays empty until OnWake
    // has run.
    static engine::Ref<GP_MIChargeConfig> Instance() { return _instance; }

protected:
    void OnWake() override;

private:
    static inline engine::Ref<GP_MIChargeConfig> _instance;
};
