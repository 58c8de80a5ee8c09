#pragma once

#include "engine/scene/Component.h"

/// The countdown before an arena match.
// TODO(#15)
class PVPBriefing : public engine::Component {
public:
    engine::Event<> StartMission;
    void Show() {}
};
