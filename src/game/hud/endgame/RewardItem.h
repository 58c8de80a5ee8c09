#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Label;
}  // namespace engine

namespace GameScreen {

/// A row with the title and the amount of one reward.
class RewardItem : public engine::Component {
public:
    struct Item {
        std::string title;
        int value = 0;
    };

    static void Reflect(engine::Type<RewardItem>& type);

    void SetInfo(const Item& item);

private:
    engine::Ref<engine::Label> _rewardTitle;
    engine::Ref<engine::Label> _rewardValue;
};

}  // namespace GameScreen
