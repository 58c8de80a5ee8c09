/*
 * Shows the new level with two timed sounds, then swaps itself for a reward list. SetInfo stores
 * the diamond amount that OnShowReward later puts in that list, so it has to run first.
 */
#include "game/hud/endgame/LevelUp.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/content/items/ItemID.h"
#include "game/content/items/LItemData.h"
#include "game/content/profile/Profile.h"
#include "game/ui/windows/GetRewardPopup.h"

REGISTER_TYPE(LevelUp);

void LevelUp::Reflect(engine::Type<LevelUp>& type) {
    type.Field("_levelCounter", &LevelUp::_levelCounter)
        .Field("_levelUpFX", &LevelUp::_levelUpFX)
        .Field("_levelUpClip", &LevelUp::_levelUpClip)
        .Field("_levelUpClip2", &LevelUp::_levelUpClip2)
        .Field("_levelUp2Delay", &LevelUp::_levelUp2Delay)
        .Field("_getRewardPop", &LevelUp::_getRewardPop);
    type.Method("OnLevelUpTweenEnded", &LevelUp::OnLevelUpTweenEnded).Method("OnShowReward", &LevelUp::OnShowReward);
}

void LevelUp::SetInfo(int newLevel, int hardCurrencyReward) {
    _levelCounter->SetText(engine::Localization::Format("CurrentUpgradeLevel", newLevel));
    _hardCurrencyReward = hardCurrencyReward;
    // The effect stays hidden until OnLevelUpTweenEnded turns it on.
    _levelUpFX->SetActive(false);
}

engine::Routine LevelUp::PlaySounds() {
    Play(_levelUpClip);
    // The wait starts right after the first Play call, so the delay sets the gap between the two
    // starts.
    AWAIT(engine::Seconds(_levelUp2Delay));
    Play(_levelUpClip2);
}

void LevelUp::OnShowReward() {
    Object().SetActive(false);
    // The energy entry shows the player's maximum, not an amount handed in through SetInfo.
    const std::vector rewards{LItemData(ItemID::Diamond, _hardCurrencyReward),
                              LItemData(ItemID::Energy, App::User()->MaxEnergy())};
    _getRewardPop->Show(rewards, {this, [this] { Object().SetActive(false); }});
}
