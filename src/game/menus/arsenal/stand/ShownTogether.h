#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Keeps objects elsewhere in the scene active for as long as its own is: the 3D cameras that belong to a window.
class ShownTogether : public engine::Component {
public:
    static void Reflect(engine::Type<ShownTogether>& type);

protected:
    void OnEnable() override { Show(true); }
    void OnDisable() override { Show(false); }

private:
    void Show(bool shown);

    std::vector<engine::Ref<engine::SceneObject>> _objects;
};
