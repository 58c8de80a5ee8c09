#pragma once

#include "engine/scene/Component.h"

namespace Menu {

// TODO(#13)
class VideoOfferPopup : public engine::Component {
public:
    void SetReward(int) {}
};

}  // namespace Menu
