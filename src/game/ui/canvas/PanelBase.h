#pragma once

#include "game/ui/small/Vesker.h"
#include "game/ui/windows/PanelEnum.h"

/// A canvas panel that scene bindings open and close through its `Vesker`s.
class PanelBase : public engine::Component {
public:
    static void Reflect(engine::Type<PanelBase>& type);

    int ActiveTweenerNum() const { return activeTweenerNum; }
    void CheckTweenActive();
    void OnWillShow() { PlayTweeners(true); }
    void OnWillDismiss() { PlayTweeners(false); }
    void EndTweenFinish() { CheckTweenActive(); }
    void CheckShow() {}
    /// Hides the panel when no tweener counts as active.
    void CheckDismiss();

protected:
    void OnFrame() override { CheckTweenActive(); }

private:
    void PlayTweeners(bool forward);

    // Authored; the panel stack goes by the template's name and its window's layer.
    std::string panelName;
    PanelEnum panelEnum = PanelEnum::Base;
    bool NotNeedReturn = false;
    std::vector<engine::Binding> returnFunction;

    std::vector<engine::Ref<Vesker>> tweenerList;
    int activeTweenerNum = 0;
};
