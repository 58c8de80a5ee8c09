/*
 * Plays a panel's tweeners forwards to open it and backwards to close it, and recounts the active
 * ones every frame. `CheckDismiss` hides the object by that stored count, so it has to come after
 * a recount that found the tweeners finished.
 */
#include "game/ui/canvas/PanelBase.h"

#include <algorithm>

#include "engine/scene/Reflect.h"

REGISTER_TYPE(PanelBase);

void PanelBase::Reflect(engine::Type<PanelBase>& type) {
    type.Field("panelName", &PanelBase::panelName).Field("panelEnum", &PanelBase::panelEnum);
    type.Field("NotNeedReturn", &PanelBase::NotNeedReturn).Field("returnFunction", &PanelBase::returnFunction);
    type.Field("tweenerList", &PanelBase::tweenerList);
    type.Method("CheckTweenActive", &PanelBase::CheckTweenActive).Method("OnWillShow", &PanelBase::OnWillShow);
    type.Method("OnWillDismiss", &PanelBase::OnWillDismiss).Method("EndTweenFinish", &PanelBase::EndTweenFinish);
    type.Method("CheckShow", &PanelBase::CheckShow).Method("CheckDismiss", &PanelBase::CheckDismiss);
}

void PanelBase::CheckTweenActive() {
    activeTweenerNum = static_cast<int>(std::ranges::count_if(tweenerList, &Vesker::IsActiveAndEnabled));
}

void PanelBase::CheckDismiss() {
    // Reads the last count without taking a new one. A panel with no tweeners counts 0 and is
    // hidden at once.
    if (activeTweenerNum < 1) Object().SetActive(false);
}

void PanelBase::PlayTweeners(bool forward) {
    for (const auto& tweener : tweenerList) {
        // Only enabled tweeners are counted as active, so each is switched on before it plays.
        tweener->SetEnabled(true);
        tweener->Play(forward);
    }
}
