#pragma once

#include "game/level/events/EventManager.h"

namespace engine {
class Animator;
}

namespace Person {

class Person;
class Weapon;

/// Makes a person shoot, on events or at set times: at other people, into the air, or at the sniper, which ends the
/// mission. Nothing is simulated: a victim is killed by a call, and the gun shows it.
class Killer : public engine::Component {
public:
    struct KillAction {
        NESTED_ENUM(ShotType, BodyShot, HeadShot, ShootPlayer);

        struct KillTarget {
            static void Reflect(engine::Type<KillTarget>& type);

            /// Without one, a body or head shot goes into the air.
            engine::Ref<Person> TargetPerson;
            KillAction::ShotType ShotType = KillAction::ShotType::BodyShot;
            bool HighlightKiller = false;
            /// In the hit collider's space.
            engine::Vector3 ShotHitOffset;
            bool OverrideDirection = false;
            /// In the killer's space.
            engine::Vector3 DirectionOverride;
            /// 0 for no limit.
            float MaxDistance = 0;
        };

        static void Reflect(engine::Type<KillAction>& type);

        bool VerifyTimer(float currentTime) const { return TriggerTime != 0 && currentTime >= TriggerTime; }

        std::vector<KillTarget> KillTargets;
        /// Mission time at which it fires by itself; 0 for never.
        float TriggerTime = 0;
        float TriggerDelay = 0;
        float ShotDuration = 0.1f;
        EventManager::Patterns TriggerEvents;
        EventManager::Patterns CancelEvents;
        bool Once = true;

        bool Fired = false;
        bool TimeTriggered = false;
        bool Deactivated = false;
    };

    static void Reflect(engine::Type<Killer>& type);

    /// From seeing the player to the killing shot.
    float KillPlayerDelay() const { return _killPlayerDelay; }
    void SetKillPlayerDelay(float seconds) { _killPlayerDelay = seconds; }
    std::vector<KillAction>& KillActions() { return _killActions; }
    /// The first action that shoots the player; null when there is none.
    KillAction* GetPlayerKillTarget();

    void DoKillAction() { DoKillActions(0); }
    void DoKillActions(int index);
    void Disable() { SetEnabled(false); }
    /// Has the mission show this person as the one who killed an innocent.
    void HighlightKiller();
    bool IsVisible() const;

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    using KillTarget = KillAction::KillTarget;

    void HandleNotifEvent(const EventManager::Event& event);
    void FindWeapon();
    void Trigger(size_t action);
    void PerformKill(KillAction& action);
    bool IsInRange(const KillTarget& target) const;
    void ShootPerson(const KillTarget& target, float duration);
    void ShootAir(const KillTarget& target, float duration);
    void LowerWeapon();
    void HandleFeedbackKilled();
    /// Answers how many degrees there are still to turn.
    float AimAtPlayer();
    void ThrowFromBody(EventManager::EventType type);

    engine::Routine DelayedKillCall(size_t action);
    engine::Routine DelayedStopShooting(float seconds);
    engine::Routine PlayerKill();

    float _weaponHeight = 1;
    /// Authored, but the trigger set is always "Shoot".
    std::string _animatorShootTrigger;
    std::vector<KillAction> _killActions;
    float _lookSpeed = 10;
    float _killPlayerDelay = 0.5f;
    uint32_t _visibilityMask = 0;
    float _visibilityCheckInterval = 0.5f;

    bool _timerEnabled = false;
    float _timer = 0;
    engine::Ref<Person> _person;
    engine::Ref<Weapon> _weapon;
};

}  // namespace Person
