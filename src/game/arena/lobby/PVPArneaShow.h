#pragma once

#include "engine/scene/Component.h"

/// Marks the grade tab's content in the scene; it does nothing of its own.
class PVPArneaShow : public engine::Component {
public:
    static void Reflect(engine::Type<PVPArneaShow>& /*type*/) {}
};

/// Marks the reward tab's content in the scene; it does nothing of its own.
class PVPRankRewardShow : public engine::Component {
public:
    static void Reflect(engine::Type<PVPRankRewardShow>& /*type*/) {}
};
