#pragma once

#include "engine/scene/Component.h"

class PVPManBase;

// TODO(#15)
class PVPKillDownTipControl : public engine::Component {
public:
    void AddKillDownTip(PVPManBase* /*killer*/, PVPManBase* /*killed*/, int /*score*/) {}
};
