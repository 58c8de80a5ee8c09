#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace bake {

/// Random numbers that are the same with every compiler and library, which the standard distributions are not.
///
/// Roll once per statement or inside braces: the order in which a call's arguments are evaluated is not fixed.
class Dice {
public:
    explicit Dice(uint64_t seed) : _state(seed) {}

    uint32_t Next() {
        uint64_t mixed = _state += 0x9e3779b97f4a7c15u;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9u;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebu;
        return static_cast<uint32_t>((mixed ^ (mixed >> 31)) >> 32);
    }

    /// From 0 up to, but not including, 1.
    float Unit() { return static_cast<float>(Next() >> 8) / static_cast<float>(1 << 24); }
    float Range(float least, float most) { return least + (most - least) * Unit(); }
    int Below(int limit) { return static_cast<int>(Next() % static_cast<uint32_t>(limit)); }
    bool Chance(float share) { return Unit() < share; }

    template <class List>
    const auto& Pick(const List& list) {
        return list[Next() % std::size(list)];
    }

private:
    uint64_t _state;
};

}  // namespace bake
