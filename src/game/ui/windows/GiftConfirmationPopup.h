#pragma once

#include "engine/widgets/toolkit/Label.h"
#include "game/ui/windows/PopupWindow.h"

class ItemData;

namespace Menu {

/// Confirms one granted powerup or amount of currency.
class GiftConfirmationPopup : public PopupWindow {
public:
    struct GiftItem {
        static void Reflect(engine::Type<GiftItem>& type);

        engine::Ref<engine::SceneObject> Icon;
        engine::Ref<ItemData> Data;
    };

    static void Reflect(engine::Type<GiftConfirmationPopup>& type);

    using PopupWindow::Show;
    /// `contentKey` serves only a powerup, whose title it takes as {0}.
    void Show(engine::Ref<ItemData> itemData, const std::string& titleKey, const std::string& contentKey, int amount);
    void OnClose() { Dismiss(); }

private:
    void DescribeCurrency(const ItemData& currency, int amount);

    std::vector<GiftItem> _items;
    engine::Ref<engine::Label> _content, _powerupDescription, _title, _count;
};

}  // namespace Menu
