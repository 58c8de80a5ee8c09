#pragma once

#include "game/ui/windows/ScreenNavigator.h"

namespace Menu {

class PacksStore;
class QuitConfirm;

/// The controller of the menus scene.
class Control : public ScreenNavigator {
public:
    static void Reflect(engine::Type<Control>& type);
    /// Empty once its scene is gone.
    static engine::Ref<Control> Instance() { return _instance; }

    engine::Ref<WindowManager> PopupsWindowManager() const { return _popupsWindowManager; }
    engine::Ref<Screen> ArsenalScreen() const { return _arsenalScreen; }
    engine::Ref<Arsenal> ArsenalWindow() const;

    /// The upgrades screen cannot be left while the tutorial that follows a failed mission runs.
    void GoBack() override;
    void BackAction() override;
    void OnDestory() { _instance = nullptr; }

protected:
    void OnWake() override;
    void ShowInitialScreen() override;
    void OpenStartupScreen() override;
    void AskToQuit() override;

private:
    static inline engine::Ref<Control> _instance;
    // Authored; the back key asks through the registry's copy, and nothing opens the packs store from here.
    ComponentOn<QuitConfirm> _quitConfirm;
    ComponentOn<PacksStore> _packsStore;
};

/// Leaves through the publisher's own exit flow in the domestic Android editions, and by the quit popup elsewhere.
void AskToQuitGame();

}  // namespace Menu
