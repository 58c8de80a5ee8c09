#pragma once

#include "engine/core/Math.h"
#include "game/arena/PVPUser.h"
#include "game/arena/match/PVPManBase.h"
#include "game/people/KillType.h"

/// A computer opponent of an arena match.
// TODO(#15): its target search, turning, shooting, hit markers, death and relive.
class PVPKiller : public PVPManBase {
public:
    static void Reflect(engine::Type<PVPKiller>& type);

    void SetInfo(const PVPUser& userInfo, const PVPGamePlayerInfo& gameInfo, Point point);
    const PVPUser& KillerInfo() const { return _userInfo; }
    PVPManBase* curTarget() const { return _curTarget; }
    bool TargetTest(engine::Vector3 /*tarPos*/) const { return false; }
    void ShowDirection(bool /*flag*/) {}
    void ShowBlood(int /*damage*/, KillType /*type*/) {}
    void ShowName() {}
    void SetStrikeBack() {}
    void HideArrow() {}
    void ShowArrow(int /*type*/) override {}

    bool mShowDirection = false;
    /// It killed the player and has not been killed by the player since.
    bool _revenge = false;

private:
    PVPUser _userInfo;
    PVPGamePlayerInfo _gameInfo;
    engine::Ref<PVPManBase> _curTarget;
};
