#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/toolkit/Panel.h"

/// Keeps a panel a fixed number of depths above another, in that one's sorting order.
class SetPanelDepth : public engine::Component {
public:
    static void Reflect(engine::Type<SetPanelDepth>& type);

    /// Without a target it follows the nearest panel, which may be its own.
    void SetSortOrder();
    void SetDepth(int depth);

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::Panel> OwnPanel() const { return _uiPanel ? _uiPanel : GetComponent<engine::Panel>(); }

    bool beSetOrderSelf = false;
    engine::Ref<engine::Panel> targetObj;
    engine::Ref<engine::Panel> _uiPanel;
    int intervalOrderNum = 0;
};
