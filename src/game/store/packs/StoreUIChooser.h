#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Shows the old or the new layout of the store, as the application's switch says.
class StoreUIChooser : public engine::Component {
public:
    static void Reflect(engine::Type<StoreUIChooser>& type);

    void UpdateUI();

protected:
    void OnWake() override;

private:
    std::vector<engine::Ref<engine::SceneObject>> _storeV1Objects;
    std::vector<engine::Ref<engine::SceneObject>> _storeV2Objects;
};
