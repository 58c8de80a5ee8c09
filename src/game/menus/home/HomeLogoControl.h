#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

/// Plays the title logo's animations. Its effects start hidden, and the clips bring them in.
class HomeLogoControl : public engine::Component {
public:
    static void Reflect(engine::Type<HomeLogoControl>& type);

    void ShowAppear() { Play("logo_appear"); }
    void ShowIdle() { Play("logo_idle"); }

protected:
    void OnEnable() override;

private:
    void Play(std::string_view state);

    engine::Ref<engine::Animator> _logoAni;
    engine::Ref<engine::SceneObject> _fireEffect1, _fireEffect2, _fireEffect3;
};
