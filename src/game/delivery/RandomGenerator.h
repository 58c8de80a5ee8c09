#pragma once

#include <cstdint>

namespace Framework {

class IRandom {
public:
    virtual ~IRandom() = default;

    /// Excludes `max`, unless it equals `min`.
    virtual int Range(int min, int max) = 0;
    virtual float Range(float min, float max) = 0;
    /// 0 to 1, both included.
    virtual float Value() = 0;
};

/// Repeatable random numbers. Seeded content depends on every bit of them, and on how many are drawn.
class RandomGenerator final : public IRandom {
public:
    class XorShift {
    public:
        explicit XorShift(uint32_t seed) { SetSeed(seed); }

        void SetSeed(uint32_t seed);
        uint32_t GetSeed() const { return x; }
        uint32_t Get();
        float GetFloat() { return GetFloatFromInt(Get()); }
        float GetSignedFloat();

        static uint8_t GetByteFromInt(uint32_t value) { return value >> 15 & 0xFF; }
        static float GetFloatFromInt(uint32_t value);

    private:
        uint32_t x, y, z, w;
    };

    /// The engine's own, unrepeatable source.
    class PlexaRandom final : public IRandom {
    public:
        int Range(int min, int max) override;
        float Range(float min, float max) override;
        float Value() override;
    };

    static IRandom& Plexa();

    /// Seed 0 takes one from the clock.
    explicit RandomGenerator(int seed);

    /// The first word of the state: the seed only until the first draw.
    int Seed() const { return static_cast<int>(_rand.GetSeed()); }
    void SetSeed(int seed) { _rand.SetSeed(seed); }

    /// Equal bounds draw nothing.
    int Range(int min, int max) override;
    float Range(float min, float max) override;
    float Value() override { return _rand.GetFloat(); }

private:
    XorShift _rand;
};

}  // namespace Framework
