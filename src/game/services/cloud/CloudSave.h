#pragma once

#include "engine/scene/Component.h"
#include "game/app/save/SaveValue.h"

/// The front of the cloud save.
// TODO(#13)
class CloudSave : public engine::Component {
public:
    void Upload(const Framework::SaveObject&, int, bool) {}
    void ResetLocalMetadata() {}
};
