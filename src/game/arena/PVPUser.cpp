/*
 * Registers the nine strength values of an opponent with reflection, each under its member's name;
 * PVPUser, which only carries display data, is not registered here.
 */
#include "game/arena/PVPUser.h"

#include "engine/scene/Reflect.h"

void PVPGamePlayerInfo::Reflect(engine::Type<PVPGamePlayerInfo>& type) {
    type.Field("Hp", &PVPGamePlayerInfo::Hp)
        .Field("Attack", &PVPGamePlayerInfo::Attack)
        .Field("SearchTimeMin", &PVPGamePlayerInfo::SearchTimeMin)
        .Field("SearchTimeMax", &PVPGamePlayerInfo::SearchTimeMax)
        .Field("StrikeBackRate", &PVPGamePlayerInfo::StrikeBackRate)
        .Field("HeadShotRate", &PVPGamePlayerInfo::HeadShotRate)
        .Field("ShootDuration", &PVPGamePlayerInfo::ShootDuration)
        .Field("FindPlayerRate", &PVPGamePlayerInfo::FindPlayerRate)
        .Field("Level", &PVPGamePlayerInfo::Level);
}
