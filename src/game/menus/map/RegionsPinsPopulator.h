#pragma once

#include "engine/scene/Component.h"

namespace Menu {

/// Builds the pins of the mission map.
// TODO(#12)
class RegionsPinsPopulator : public engine::Component {
public:
    void Init() {}
};

}  // namespace Menu
