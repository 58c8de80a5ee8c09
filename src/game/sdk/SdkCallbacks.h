#pragma once

#include <string>

#include "engine/core/Callback.h"

using TextCallback = engine::Callback<const std::string&>;
using BoolCallback = engine::Callback<bool>;
using IntCallback = engine::Callback<int>;
/// Whether it succeeded, and the answer's text.
using ResultCallback = engine::Callback<bool, const std::string&>;
