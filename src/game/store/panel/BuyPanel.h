#pragma once

#include "engine/scene/Component.h"

namespace Menu {

// TODO(#12)
class BuyPanel : public engine::Component {};

}  // namespace Menu
