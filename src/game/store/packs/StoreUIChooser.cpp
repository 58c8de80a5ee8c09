/*
 * Switches two lists of scene objects so that one layout is active while the other is not, once on
 * wake and again whenever the A/B tests change; without a valid application both lists are left
 * alone.
 */
#include "game/store/packs/StoreUIChooser.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"

REGISTER_TYPE(StoreUIChooser);

void StoreUIChooser::Reflect(engine::Type<StoreUIChooser>& type) {
    type.Field("_storeV1Objects", &StoreUIChooser::_storeV1Objects)
        .Field("_storeV2Objects", &StoreUIChooser::_storeV2Objects);
}

void StoreUIChooser::OnWake() {
    UpdateUI();
    App::OnABTestsChanged.Add(this, &StoreUIChooser::UpdateUI);
}

void StoreUIChooser::UpdateUI() {
    if (!App::IsValid()) return;
    for (const auto& object : _storeV1Objects) object->SetActive(App::KeepV1Store());
    for (const auto& object : _storeV2Objects) object->SetActive(!App::KeepV1Store());
}
