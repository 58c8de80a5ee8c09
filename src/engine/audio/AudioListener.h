#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The ears. Of those that are on, the one enabled last hears.
class AudioListener : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
