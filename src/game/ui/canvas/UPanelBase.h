#pragma once

#include "engine/scene/TypeInfo.h"
#include "game/tools/TarrowLog.h"
#include "game/ui/canvas/LayeredPanel.h"

/// The base of a panel of class `T` that the tools library's panel manager opens. There is one panel of each class.
template <class T>
class UPanelBase : public LayeredPanel {
public:
    /// Empty, with an error in the log, while no such panel is active.
    static engine::Ref<T> Instance() {
        if (!instance) instance = engine::FindComponent<T>();
        if (!instance) TarrowLog::Error("缺少实例" + engine::TypeInfo::NameOf(typeid(T)));
        return instance;
    }

    using LayeredPanel::ShowPanel;
    template <class Panel>
    void ShowPanel(bool closeThis, bool destroyThis) {
        if (closeThis) HidePanelSelf(destroyThis);
        ShowPanel(engine::TypeInfo::NameOf(typeid(Panel)));
    }

protected:
    void OnWake() override {
        instance = engine::FindComponent<T>();
        panelName = instance->Object().Name();
        SetParticleIgnoreTimeScale();
        OnPanelWake();
    }

private:
    static inline engine::Ref<T> instance;
};
