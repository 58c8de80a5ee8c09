#pragma once

#include "engine/scene/Component.h"

/// The component of the scene "Resetter": it tears the running game down and starts it again from the save file.
class Resetter : public engine::Component {
protected:
    void OnFirstFrame() override;
};
