#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// A loading indicator; it shows its Android face.
class LoadingProgress : public engine::Component {
public:
    static void Reflect(engine::Type<LoadingProgress>& type);

protected:
    void OnWake() override;

private:
    engine::Ref<engine::SceneObject> _android;
    engine::Ref<engine::SceneObject> _others;
};

/// Places a template from the resources under itself a while after it wakes.
class LoadRes : public engine::Component {
public:
    static void Reflect(engine::Type<LoadRes>& type);

    void Show();

protected:
    void OnWake() override;

private:
    engine::Routine ShowLater();

    float delay = 0;
    std::string path;
    engine::Vector3 pos{0};
    engine::Vector3 rot{0};
    engine::Vector3 scale{1};
    bool isLoad = true;
};
