#pragma once

#include "game/arena/match/PVPManBase.h"

/// The player's fighter in an arena match. It holds the rig on its spawn point, wears down under the opponents' shots,
/// and on death takes the view and the weapon away until the relive.
class PVPPlayer : public PVPManBase {
public:
    static constexpr float kReliveCountdown = 5.0f;

    static void Reflect(engine::Type<PVPPlayer>& type);

    void TakeDamage(PVPManBase* from, KillType type, float dm) override;
    void Dead(PVPManBase* killer) override;
    void Relive() override;
    /// Dies as if shot by the fifth fighter of the match.
    void DeadTest();

    float _hp = 0;
    float _curHp = 0;
    /// Where the player spawned last; a relive goes elsewhere.
    Point _lastBornTransform;

protected:
    void OnWake() override;
    void OnFrame() override;
};
