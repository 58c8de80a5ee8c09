#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/events/daily/DailyMission.h"
#include "game/offers/popups/OneTimeOfferPopup.h"

namespace engine {
class Label;
}

/// One discount tier's panel: the player's time left, the time bands and their discounts.
class DailyMissionPopupTimeLayout : public engine::Component {
public:
    static void Reflect(engine::Type<DailyMissionPopupTimeLayout>& type);

    void SetInfo(float playerTime, const std::vector<int>& discounts, int minInterval, int maxInterval);

private:
    std::vector<engine::Ref<engine::Label>> _times;
    engine::Ref<engine::Label> _playerTime;
    std::vector<engine::Ref<engine::Label>> _discounts;
};

namespace Menu {

/// After a won daily mission: the lent weapon at the discount that the time left earned. Its price, purchase and
/// closing are the one-time offer's.
class DailyMissionWeaponOffer : public OneTimeOfferPopup {
public:
    static void Reflect(engine::Type<DailyMissionWeaponOffer>& type);

    /// Shows only the panel of the tier earned.
    void SetInfo(engine::Ref<WeaponData> weapon, const std::string& title,
                 const DailyMission::DailyMissionResult& result);

private:
    std::vector<engine::Ref<DailyMissionPopupTimeLayout>> layouts;
};

}  // namespace Menu
