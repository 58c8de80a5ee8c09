#pragma once

#include "engine/scene/Component.h"

class LevelData;

/// The intro of a special operation. Hiding it makes the menus scene, `App::MenusSceneName()`, active again.
// TODO(#14)
class SpecialMissionScene : public engine::Component {
public:
    static engine::Ref<SpecialMissionScene> Instance() { return nullptr; }

    void Dismiss() {}
    void ShowLevel(engine::Ref<LevelData> /*level*/) {}
};
