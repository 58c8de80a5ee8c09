#include "game/arena/match/PVPKiller.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(PVPKiller);

void PVPKiller::Reflect(engine::Type<PVPKiller>& type) {
    type.Base<PVPManBase>();
}

void PVPKiller::SetInfo(const PVPUser& userInfo, const PVPGamePlayerInfo& gameInfo, Point point) {
    _userInfo = userInfo;
    _gameInfo = gameInfo;
    _curBornTransform = point;
    if (point) {
        Object().SetPosition(point->Position());
        Object().SetRotation(point->Rotation());
    }
}
