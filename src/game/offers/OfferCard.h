#pragma once

#include <optional>

#include "engine/core/Ref.h"

/// An offered product with a whole-number discount, and how far its discounted price lies above the player's balance
/// in each currency: (price × (1 − discount) − balance) / balance. A negative delta means the balance covers it.
template <class T>
struct OfferCard {
    OfferCard(engine::Ref<T> product, int discountInt) : Product(std::move(product)), DiscountInt(discountInt) {}

    float Discount() const { return static_cast<float>(DiscountInt) / 100.0f; }

    /// The delta for one currency, or none when the product has no price in it or the balance is zero.
    static std::optional<float> Delta(std::optional<int> price, float balance, float discount) {
        if (!price || balance == 0) return std::nullopt;
        return (static_cast<float>(*price) * (1 - discount) - balance) / balance;
    }

    engine::Ref<T> Product;
    int DiscountInt = 0;
    std::optional<float> SoftDelta;
    std::optional<float> HardDelta;
};
