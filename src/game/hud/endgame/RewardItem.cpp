/*
 * Fills one reward row, writing the title just as it is passed in, with no localisation lookup,
 * and the amount as plain decimal digits.
 */
#include "game/hud/endgame/RewardItem.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/Label.h"

namespace GameScreen {

REGISTER_TYPE(RewardItem);

void RewardItem::Reflect(engine::Type<RewardItem>& type) {
    type.Field("_rewardTitle", &RewardItem::_rewardTitle).Field("_rewardValue", &RewardItem::_rewardValue);
}

void RewardItem::SetInfo(const Item& item) {
    _rewardTitle->SetText(item.title);
    _rewardValue->SetText(std::to_string(item.value));
}

}  // namespace GameScreen
