#pragma once

#include <string>

#include "game/arena/PVPGrade.h"

namespace engine {
template <class T>
class Type;
}

/// What the arena's screens show of one player.
struct PVPUser {
    std::string uid = "123456789";
    std::string nickname;
    std::string country = "CN";
    std::string weapon;
    int winnum = 10;
    int playnum = 10;
    int score = 1000;
    /// The world rank, or the place inside a list.
    int rank = 0;
    int pvpLv = 0;
    PVPUpgradeMarks upgradeInfo{};
};

/// How strong one opponent of a match is.
struct PVPGamePlayerInfo {
    static void Reflect(engine::Type<PVPGamePlayerInfo>& type);

    int Hp = 0;
    int Attack = 0;
    float SearchTimeMin = 0;
    float SearchTimeMax = 0;
    float StrikeBackRate = 0;
    float HeadShotRate = 0;
    float ShootDuration = 0.5f;
    float FindPlayerRate = 0;
    int Level = 0;
};
