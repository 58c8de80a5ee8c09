#pragma once

#include "game/ui/windows/ScreenNavigator.h"

namespace Menu {

/// The reduced menu controller: it knows nothing of tutorials, editions, special missions or the arena.
class MenuControl : public ScreenNavigator {
public:
    static void Reflect(engine::Type<MenuControl>& type);

protected:
    void AskToQuit() override { _quitConfirm->Show(); }

private:
    engine::Ref<PopupWindow> _quitConfirm;
};

}  // namespace Menu
