#pragma once

#include "engine/scene/Component.h"
#include "game/people/KillType.h"

namespace engine {
class Animator;
}

/// The X-ray skeleton over a dying person, which flashes the organ that was hit.
class KillModel : public engine::Component {
public:
    static void Reflect(engine::Type<KillModel>& type);

    void Hide();
    void Show(KillType type);
    /// Has the device ready to draw the skeleton and its organ effects, pictures and all, ahead of the first kill.
    void PrepareDraws() const;

private:
    engine::Routine DisableHeart();

    engine::Ref<engine::Animator> head;
    engine::Ref<engine::SceneObject> headTra;
    engine::Ref<engine::SceneObject> headEffect;
    engine::Ref<engine::Animator> heart;
    engine::Ref<engine::SceneObject> heartTra;
    engine::Ref<engine::SceneObject> heartEffect;
    engine::Ref<engine::SceneObject> heartObj;
};

/// Places an organ effect.
class HeadEffect : public engine::Component {
public:
    static void Reflect(engine::Type<HeadEffect>& type);

    void SetPos(engine::Vector3 position) { bone->SetPosition(position); }

private:
    engine::Ref<engine::SceneObject> bone;
};
