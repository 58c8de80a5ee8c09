/*
 * Copies the sorting order of a target panel and sets the depth relative to it, once per call or
 * enabling; later changes of the target are not followed by themselves.
 */
#include "game/ui/small/SetPanelDepth.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(SetPanelDepth);

void SetPanelDepth::Reflect(engine::Type<SetPanelDepth>& type) {
    type.Field("beSetOrderSelf", &SetPanelDepth::beSetOrderSelf).Field("targetObj", &SetPanelDepth::targetObj);
    type.Field("_uiPanel", &SetPanelDepth::_uiPanel).Field("intervalOrderNum", &SetPanelDepth::intervalOrderNum);
    type.Method("SetSortOrder", &SetPanelDepth::SetSortOrder).Method("SetDepth", &SetPanelDepth::SetDepth);
}

void SetPanelDepth::SetSortOrder() {
    // The panel found is kept as the target for later calls.
    if (!targetObj) targetObj = Object().GetComponentInParent<engine::Panel>(engine::Inactive::Include);
    if (!targetObj || !OwnPanel()) return;
    OwnPanel()->SetSortingOrder(targetObj->SortingOrder());
    // SetDepth adds the interval: a target at depth 10 with an interval of 3 gives 13.
    SetDepth(targetObj->Depth());
}

void SetPanelDepth::SetDepth(int depth) {
    if (OwnPanel()) OwnPanel()->SetDepth(depth + intervalOrderNum);
}

void SetPanelDepth::OnEnable() {
    if (beSetOrderSelf) SetSortOrder();
}
