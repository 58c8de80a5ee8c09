#pragma once

#include "game/store/gifts/GiftPackPopup.h"

namespace engine {
class Label;
}  // namespace engine

namespace Menu {

/// Sells the monthly card, or shows how long the running one lasts.
class GiftMonthlyPackPopup : public GiftPackPopup {
public:
    static void Reflect(engine::Type<GiftMonthlyPackPopup>& type);

protected:
    engine::Ref<StoreItemPackData> Pack() const override;
    void Fill() override;
    void Thank() override;

private:
    engine::Ref<engine::Label> _firstHardCount;
    engine::Ref<engine::Label> _firstSoftCount;
    engine::Ref<engine::Label> _dailyHardCount;
    engine::Ref<engine::Label> _dailySoftCount;
    engine::Ref<engine::Label> _rewardHardCount;
    engine::Ref<engine::Label> _rewardSoftCount;
    engine::Ref<engine::Label> _monthlyLastTime;
    engine::Ref<engine::SceneObject> _hasGet;
};

}  // namespace Menu
