#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/scene/Authored.h"

/// The kind of store that a build sells through.
NAMED_ENUM(EnumChargeType, GooglePlay, MI, OPPO, HUAWEI);

/// One product, as the payment channel gets it.
struct GP_ChargeItem {
    static void Reflect(engine::Type<GP_ChargeItem>& type);

    /// The game's charge id.
    int chargeIndex = 0;
    float chargeAmount = 0;
    /// The store's product code.
    std::string chargeName;
    std::string chargeDesc;
    bool isMonth = false;
    EnumChargeType mType = EnumChargeType::GooglePlay;
};

/// The product list of one store, or of one of its countries.
struct GPChargeConfigGroup {
    static void Reflect(engine::Type<GPChargeConfigGroup>& type);

    std::optional<GP_ChargeItem> Find(int chargeIndex) const;
    std::vector<int> ChargeIds() const;
    std::vector<std::string> ProductCodes(bool isMonth) const;

    std::string desc;
    std::string code;
    std::vector<GP_ChargeItem> items;
};
