#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Enum.h"

namespace engine {

/// `Escape` is the device's back key.
NAMED_ENUM(Key, None, Escape, Space, Return, Backspace, Tab, Left, Right, Up, Down, LeftShift, LeftControl, Digit0,
           Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, A, B, C, D, E, F, G, H, I, J, K, L,
           M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z);

/// Reads a key's name; a digit may stand for itself ("1").
std::optional<Key> ParseKey(std::string_view name);

}  // namespace engine
