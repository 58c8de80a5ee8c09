#pragma once

#include <string>

#include "game/ui/windows/PopupWindow.h"

namespace engine {
class Label;
}  // namespace engine

namespace Menu {

/// Thanks the player for a purchase or a gift.
class BuyThanks : public PopupWindow {
public:
    static void Reflect(engine::Type<BuyThanks>& type);

    using PopupWindow::Show;
    /// `dismissed` runs once, when the popup has closed in whatever way.
    void Show(const std::string& title, const std::string& note, engine::Callback<> dismissed = {});

protected:
    void OnDisable() override;

private:
    engine::Ref<engine::Label> _itemTitleLabel;
    engine::Ref<engine::Label> _itemNoteLabel;

    engine::Callback<> _dismissed;
};

}  // namespace Menu
