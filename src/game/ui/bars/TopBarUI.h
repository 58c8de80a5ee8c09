#pragma once

#include "engine/widgets/toolkit/Panel.h"
#include "engine/widgets/toolkit/ProgressBar.h"
#include "game/ui/bars/ProfileBar.h"
#include "game/ui/bars/TopEnergyUI.h"

/// The strip across the top of the menus. The lock and the view state are shared by every bar.
class TopBarUI : public ProfileBar {
public:
    /// `Tournament` swaps the bar's own energy area for the embedded energy bar.
    NESTED_ENUM(CurrentTopBarViewState, Default, Tournament);

    static void Reflect(engine::Type<TopBarUI>& type);

    /// While locked, every bar shows the profile as it was at the locking.
    static bool Locked() { return _lockedValues.has_value(); }
    static void SetLocked(bool locked);
    static CurrentTopBarViewState ViewState() { return _viewState; }
    /// Applied by the next bar that steps or wakes.
    static void SetViewState(CurrentTopBarViewState state);

    /// Both do nothing for a bar without a panel of its own.
    void SetDepth(int depth) {
        if (_panelDepth) _panelDepth->SetDepth(depth);
    }
    void SetSortOrders(int order) {
        if (_panelDepth) _panelDepth->SetSortingOrder(order);
    }
    void ChangeTopBarViewState(CurrentTopBarViewState state);
    void OnClickToBuyPVPEnergy();

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnFirstFrame() override { UpdateUI(); }
    void OnFrame() override;

    bool ShowsOwnEnergy() const override { return _viewState == CurrentTopBarViewState::Default; }
    void ShowXPProgress(float share) override;

private:
    static inline std::optional<Values> _lockedValues;
    static inline CurrentTopBarViewState _viewState = CurrentTopBarViewState::Default;
    static inline bool _shouldUpdateView = false;

    engine::Ref<engine::Panel> _panelDepth;
    engine::Ref<engine::ProgressBar> _xpLevelProgress;
    engine::Ref<engine::SceneObject> _nomalEnergyUI;
    engine::Ref<TopEnergyUI> _pvpEnergyUI;
};
