#pragma once

#include <vector>

#include "game/events/daily/DailyBonus.h"
#include "game/ui/windows/PopupWindow.h"

namespace engine {
class Label;
}  // namespace engine
class WeaponView;

namespace Menu {

class BuyWeaponThanks;
class GetRewardPopup;

/// One day of the login bonus week: its number, its prize and whether it is taken, waiting or to come.
class DailyBonusCard : public engine::Component {
public:
    NESTED_ENUM(CardState, Collected, Collect, Next, Later);

    static void Reflect(engine::Type<DailyBonusCard>& type);

    void SetInfo(int day, DailyBonus::PrizeType prizeType, int prizeAmount, CardState state,
                 engine::Ref<WeaponData> weapon);

private:
    engine::Ref<engine::Label> _dayLabel;
    engine::Ref<engine::SceneObject> _softPrize;
    engine::Ref<engine::SceneObject> _hardPrize;
    engine::Ref<engine::SceneObject> _weaponPrize;
    engine::Ref<engine::Label> _softAmountLabel;
    engine::Ref<engine::Label> _hardAmountLabel;
    engine::Ref<engine::Label> _weaponNameLabel;
    engine::Ref<engine::SceneObject> _collect;
    engine::Ref<engine::SceneObject> _collected;
    engine::Ref<engine::SceneObject> _next;
    engine::Ref<WeaponView> _weaponView;
    engine::Ref<engine::SceneObject> _showContext;
    engine::Ref<engine::SceneObject> _collectedBG;
    engine::Ref<engine::SceneObject> _collectBG;
    engine::Ref<engine::SceneObject> _nextBG;
};

/// The login bonus week as a row of cards. Closing it in any way collects a waiting prize.
class DailyBonusPopup : public PopupWindow {
public:
    static void Reflect(engine::Type<DailyBonusPopup>& type);

    void OnCollect();

protected:
    void OnEnable() override;

private:
    void Collect();
    void CollectDismissing(engine::Ref<Window> window);

    std::vector<engine::Ref<DailyBonusCard>> _dailyBonusCards;
    engine::Ref<engine::SceneObject> _btnCollect;
    engine::Ref<BuyWeaponThanks> _buyWeaponThanks;
    engine::Ref<GetRewardPopup> _getReward;
};

}  // namespace Menu
