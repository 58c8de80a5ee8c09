#pragma once

#include "engine/scene/Component.h"

/// A normal panel, or a popup.
NAMED_ENUM(UPanelType, 普通界面, 弹窗界面);

/// On every panel template: tells the panel manager how to treat it.
class UVisualPanel : public engine::Component {
public:
    static void Reflect(engine::Type<UVisualPanel>& type);

    /// Runs instead of hiding the panel on the back action.
    void SetSpecialBackFunction(engine::Callback<> action);

    std::string panelName;
    UPanelType panelType = UPanelType::普通界面;
    bool canReturn = true;
    bool needPraticleIgnoreTimeScale = false;
    bool destoryOnLoad = false;
};

/// What the panel manager remembers of a template.
struct UPanelInfo {
    engine::Ref<engine::SceneObject> trans;
    UPanelType type = UPanelType::普通界面;
    bool canReturn = false;
    bool destoryOnLoad = false;
    engine::Callback<> retFunc;
};

/// On a panel root: the highest drawing order in use below it.
class URootsLayer : public engine::Component {
public:
    static void Reflect(engine::Type<URootsLayer>& type);

    int rootsLayer = 0;
};

/// On a piece of a panel: the drawing order that the panel base gives it.
class UResetPanelChilrenLayer : public engine::Component {
public:
    static void Reflect(engine::Type<UResetPanelChilrenLayer>& type);

    int thisLayer = 0;
};
