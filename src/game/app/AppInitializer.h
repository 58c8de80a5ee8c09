#pragma once

#include "engine/scene/Component.h"

/// The first scene's component: it creates the application object.
class AppInitializer : public engine::Component {
public:
    static engine::Ref<AppInitializer> Instance() { return _instance; }

protected:
    void OnWake() override;

private:
    static inline engine::Ref<AppInitializer> _instance;
};
