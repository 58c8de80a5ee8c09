#pragma once

#include "engine/scene/Component.h"

// TODO(#15)
class PVPManBase : public engine::Component {
public:
    virtual void AddScore(float /*score*/) {}
    virtual void Dead(PVPManBase* /*killer*/) {}

    int headShotNum = 0;
    int heartShotNum = 0;
};
