#pragma once

#include "game/ui/windows/PopupWindow.h"

namespace engine {
class Label;
}  // namespace engine
class MonthlyItemData;

/// Collects one day of a monthly card. It closes by itself when there is nothing to collect.
class MonthlyCardPopup : public Menu::PopupWindow {
public:
    static void Reflect(engine::Type<MonthlyCardPopup>& type);

    bool IsPrizeAvailable() const;
    void OnCollectPressed();

protected:
    void OnFrame() override;

private:
    engine::Ref<engine::Label> _dayNumber;
    engine::Ref<engine::Label> _labelCollect;
    engine::Ref<MonthlyItemData> _item;
};
