#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine
class MonthlyItemData;

/// The place of a monthly card's cell in the store. It shows nothing of the card: the cell's pack draws it.
class MonthlyCardStoreItemControl : public engine::Component {
public:
    static void Reflect(engine::Type<MonthlyCardStoreItemControl>& type);

    engine::Ref<MonthlyItemData> Card() const { return _card; }
    void UpdateUI() {}

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void OnPurchased() {}

    engine::Ref<engine::Label> _labelInitialPrize;
    engine::Ref<engine::Label> _labelDailyPrize;
    engine::Ref<engine::Label> _labelDaysLeft;
    engine::Ref<engine::Label> _labelPrice;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Label> _labelGetIt;
    engine::Ref<MonthlyItemData> _card;
};
