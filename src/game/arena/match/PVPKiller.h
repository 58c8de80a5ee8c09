#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "game/arena/PVPUser.h"
#include "game/arena/match/PVPManBase.h"
#include "game/people/KillType.h"

namespace engine {
class AudioSource;
}  // namespace engine
namespace Person {
class Person;
}
class PVPKillerArrow;
class PVPKillerBlood;
class PVPKillerName;

/// The gun of an arena opponent: its shot sound and muzzle flash.
class PVPKillerWeapon : public engine::Component {
public:
    static void Reflect(engine::Type<PVPKillerWeapon>& type);
    void Shoot();

    engine::Ref<engine::AudioSource> mAudioSource;
    engine::Ref<engine::SceneObject> mFireFx;
};

class PVPKiller;

/// Sits on an opponent's skinned body and knows whether some camera sees it.
class PVPManInCamera : public engine::Component {
public:
    static void Reflect(engine::Type<PVPManInCamera>& type);

    engine::Ref<PVPKiller> mPVPKiller;
    bool isShow = false;

protected:
    void OnWake() override;

private:
    void OnVisibilityChanged(bool visible);
};

/// Placed on the states of an opponent's animator; it finds the opponent when a state is entered.
class PVPKillerAnimAction : public engine::StateBehaviour {
public:
    static void Reflect(engine::Type<PVPKillerAnimAction>& type);
    void OnStateEnter(engine::Animator& animator) override;

    engine::Ref<PVPKiller> _mPVPKiller;
};

/// A computer opponent of an arena match. It never leaves its spawn point: it picks a target among the other fighters
/// at intervals, turns to it, fires at fixed intervals and never misses.
class PVPKiller : public PVPManBase {
public:
    static constexpr std::uint32_t kLineTestLayers = ~((1u << 15) | (1u << 20));
    static constexpr float kDisappearSeconds = 2.0f;

    static void Reflect(engine::Type<PVPKiller>& type);

    void SetInfo(const PVPUser& userInfo, const PVPGamePlayerInfo& gameInfo, Point point);
    const PVPUser& KillerInfo() const { return _userInfo; }
    const PVPGamePlayerInfo& GameInfo() const { return _gameInfo; }
    PVPManBase* curTarget() const { return _curTarget; }
    void SetCurTarget(PVPManBase* target);
    float Hp() const;
    void SetHp(float hp);
    float HpPercent() const;
    /// The person's base health.
    float MaxHP() const;
    /// The head point of the person's model; none without one.
    engine::Ref<engine::SceneObject> HeadTra() const;
    bool isShowDirection() const { return mShowDirection; }
    /// Also shows or hides the direction marker.
    void SetIsShowDirection(bool shown) {
        mShowDirection = shown;
        ShowDirection(shown);
    }

    /// A clear line from the head to `tarPos`.
    bool TargetTest(engine::Vector3 tarPos) const;
    void ShowDirection(bool flag);
    void ShowBlood(int damage, KillType type);
    void ShowName();
    /// After a hit of the player that does not kill: perhaps turn on the player.
    void SetStrikeBack();
    void HideArrow();

    void SearchTarget();
    void ChangeRotate();
    void ShootTarget();
    void Disable();

    void TakeDamage(PVPManBase* from, KillType type, float dm) override;
    void Dead(PVPManBase* killer) override;
    void Relive() override;
    void ShowArrow(int type) override;

    bool mShowDirection = false;
    /// It killed the player and has not been killed by the player since.
    bool _revenge = false;
    float searchAnimTimeMin = 4;
    float searchAnimTimeMax = 9;

protected:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    float DrawSearchTime() const;
    void Trigger(std::string_view name);

    PVPUser _userInfo;
    PVPGamePlayerInfo _gameInfo;
    engine::Ref<Person::Person> _person;
    engine::Ref<PVPManBase> _curTarget;
    float _searchTimer = 0;
    float _shootTimer = 0;
    engine::Ref<PVPManBase> _killer;
    engine::Ref<engine::Animator> _animator;
    float searchAnimDt = 0;
    float directionY = 0;
    engine::Quaternion targetDir{};
    float curDir = 0;
    float rotateDt = 0;
    bool isRotated = true;
    std::string curAnimState;
    engine::Ref<PVPKillerWeapon> _weapon;
    engine::Ref<engine::SceneObject> arrowObj;
    int preArrowType = 0;
    engine::Ref<PVPKillerBlood> blood;
    engine::Ref<PVPKillerName> nameObj;
    engine::Ref<PVPKillerArrow> directionObj;
};
