/*
 * Declares the component that pairs each banner with its powerup and shows the matching one on
 * request.
 */
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Player::Powerup {
class PowerupData;
}

/// Shows the banner of the powerup that was activated last.
class PowerupFeedback : public engine::Component {
public:
    struct FeedbackGroup {
        static void Reflect(engine::Type<FeedbackGroup>& type);

        engine::Ref<engine::SceneObject> Feedback;
        // The field has the same name as its class, so the type is written with its full
        // namespace.
        engine::Ref<Player::Powerup::PowerupData> PowerupData;
    };

    static void Reflect(engine::Type<PowerupFeedback>& type);

    void ShowFeedback(const Player::Powerup::PowerupData* powerup);

private:
    std::vector<FeedbackGroup> _feedbacks;
};
