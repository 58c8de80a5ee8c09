#pragma once

#include "engine/scene/Component.h"

namespace GameScreen {

/// The result of an arena match.
// TODO(#15)
class PVPSettle : public engine::Component {
public:
    engine::Event<> Menu;
};

}  // namespace GameScreen
