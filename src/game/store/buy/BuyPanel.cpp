#include "game/store/buy/BuyPanel.h"

#include "engine/scene/Reflect.h"

namespace Menu {

REGISTER_TYPE(BuyPanel);

}  // namespace Menu
