/*
 * Registers the panel components with their authored fields, and passes a panel's own back action
 * on to the panel manager.
 */
#include "game/tools/panels/UVisualPanel.h"

#include "engine/scene/Reflect.h"
#include "game/tools/UPanelManager.h"

REGISTER_TYPE(UVisualPanel);
REGISTER_TYPE(URootsLayer);
REGISTER_TYPE(UResetPanelChilrenLayer);

void UVisualPanel::Reflect(engine::Type<UVisualPanel>& type) {
    // The quoted names match the members letter by letter, unusual spellings included; a rename
    // has to consider data authored under them.
    type.Field("panelName", &UVisualPanel::panelName)
        .Field("panelType", &UVisualPanel::panelType)
        .Field("canReturn", &UVisualPanel::canReturn)
        .Field("needPraticleIgnoreTimeScale", &UVisualPanel::needPraticleIgnoreTimeScale)
        .Field("destoryOnLoad", &UVisualPanel::destoryOnLoad);
}

void UVisualPanel::SetSpecialBackFunction(engine::Callback<> action) {
    // The name is read at this call, so panelName has to be set beforehand.
    UPanelManager::Instance()->SetPanelSpecialFunction(panelName, std::move(action));
}

void URootsLayer::Reflect(engine::Type<URootsLayer>& type) {
    type.Field("rootsLayer", &URootsLayer::rootsLayer);
}

void UResetPanelChilrenLayer::Reflect(engine::Type<UResetPanelChilrenLayer>& type) {
    type.Field("thisLayer", &UResetPanelChilrenLayer::thisLayer);
}
