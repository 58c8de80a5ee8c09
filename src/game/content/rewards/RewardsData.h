/*
 * Declares a reflected asset that wraps one set of four reward amounts. The set is a small value
 * type: its operators forward to Multiply and Add, which build new values, while the setters
 * change it in place.
 */
#pragma once

#include "engine/scene/Asset.h"

/// An authored reward.
class RewardsData : public engine::Asset {
public:
    /// Amounts of everything that a reward can pay.
    class Info {
    public:
        static void Reflect(engine::Type<Info>& type);

        Info() = default;
        // All four parameters are int, so swapped arguments still compile; Multiply and Add fill
        // their results in this same order.
        Info(int softCurrency, int hardCurrency, int energy, int xp)
            : _softCurrency(softCurrency), _hardCurrency(hardCurrency), _energy(energy), _xp(xp) {}

        int SoftCurrency() const { return _softCurrency; }
        void SetSoftCurrency(int value) { _softCurrency = value; }
        int HardCurrency() const { return _hardCurrency; }
        void SetHardCurrency(int value) { _hardCurrency = value; }
        int Energy() const { return _energy; }
        void SetEnergy(int value) { _energy = value; }
        int XP() const { return _xp; }
        void SetXP(int value) { _xp = value; }

        /// Currencies round to the nearest, halves to even; energy and experience round down.
        Info Multiply(float factor) const;
        Info Add(const Info& other) const;

        Info operator*(float factor) const { return Multiply(factor); }
        // Goes through float as well, so large products are not exact integer results.
        Info operator*(int factor) const { return Multiply(static_cast<float>(factor)); }
        Info operator+(const Info& other) const { return Add(other); }
        // Being defaulted, it also compares whatever field is added later.
        bool operator==(const Info&) const = default;

    private:
        int _softCurrency = 0;
        int _hardCurrency = 0;
        int _energy = 0;
        int _xp = 0;
    };

    static void Reflect(engine::Type<RewardsData>& type);

    const Info& Reward() const { return _reward; }

private:
    Info _reward;
};
