/*
 * Switches banners by comparing each group's powerup with the one that was activated.
 */
#include "game/mission/powerups/PowerupFeedback.h"

#include "engine/scene/Reflect.h"
#include "game/mission/powerups/PowerupData.h"

void PowerupFeedback::FeedbackGroup::Reflect(engine::Type<FeedbackGroup>& type) {
    type.Field("Feedback", &FeedbackGroup::Feedback).Field("PowerupData", &FeedbackGroup::PowerupData);
}

REGISTER_TYPE(PowerupFeedback);

void PowerupFeedback::Reflect(engine::Type<PowerupFeedback>& type) {
    type.Field("_feedbacks", &PowerupFeedback::_feedbacks);
}

void PowerupFeedback::ShowFeedback(const Player::Powerup::PowerupData* powerup) {
    // One pass both shows and hides, so no earlier banner stays up. A powerup that is in no group
    // turns them all off.
    for (const FeedbackGroup& group : _feedbacks) group.Feedback->SetActive(group.PowerupData == powerup);
}
