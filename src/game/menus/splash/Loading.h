#pragma once

#include "engine/scene/Component.h"

/// The loading overlay of the application object, with the splash picture that it shows at start-up.
class Loading : public engine::Component {
public:
    static void Reflect(engine::Type<Loading>& type);

    /// Frees the splash picture's textures too, which nothing shows again.
    void RemoveSplash();

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::SceneObject> _splash;
    engine::Ref<engine::SceneObject> _androidLoading;
    engine::Ref<engine::SceneObject> _iOSLoading;
};
