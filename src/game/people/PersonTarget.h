/*
 * Declares the mission target component: its awareness state, the settings that govern how fast it
 * is alarmed, and the arrow that points it out. The named causes, such as a sound or a body found,
 * differ only in the warning type they hand to IncreaseAwaraness, which picks the next state.
 */
#pragma once

#include <optional>

#include "game/level/events/Action.h"
#include "game/people/WarningType.h"

class HUDWarnings;
namespace Person {
class Person;
}

/// Makes a person one of the mission's targets, and keeps its awareness of the sniper, which only ever rises.
class PersonTarget : public engine::Component {
public:
    NESTED_ENUM(AwarenessState, None, Caution, Spotted);

    // Pairs an event with the warning that it raises; the same event may stand in several
    // triggers.
    struct AwerenessTrigger {
        static void Reflect(engine::Type<AwerenessTrigger>& type);

        EventManager::Event TriggerEvent;
        ::WarningType WarningType = ::WarningType::None;
    };

    static void Reflect(engine::Type<PersonTarget>& type);

    bool Completed() const { return _completed; }
    AwarenessState Awareness() const { return _awarenessState; }

    // Moves one step up: None to Caution, anything else to Spotted.
    void IncreaseAwaraness(WarningType warningType);
    // Sets a state directly. Going straight to Spotted skips the Caution actions and the timer.
    void SetAwarenessState(AwarenessState state, WarningType warningType);
    void HearSound() { IncreaseAwaraness(WarningType::CautionMissed); }
    void WitnessDeath() { IncreaseAwaraness(WarningType::CautionKill); }
    void FindBody() { IncreaseAwaraness(WarningType::CautionBody); }
    void StartFlee() { IncreaseAwaraness(WarningType::CautionRunning); }
    void DamageTaken() { IncreaseAwaraness(WarningType::CautionDamage); }
    void ShootPlayer();
    void OnKill();

    /// Slows the target down for each recent fail of the level.
    void Decelerate();
    bool isCanShowArrow() const;
    void ShowArrow();

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void HandleNotifEvent(const EventManager::Event& event);
    void AddWarning(WarningType warningType);
    void EnterCaution(WarningType warningType);
    void ShowAwareness();
    void StepAlert();
    void StepArrow();

    // Applied to the damage that the level requires of a weapon; 1 makes the health equal to it,
    // rounded down.
    float _healthMultiplier = 1;
    float _enterInSpottedTime = 4;
    float _enterInSpottedWithSilencer = 10;
    std::string _animatorCaution = "Caution";
    std::string _animatorSpotted;
    Mission::Action _onEnteredInCaution;
    Mission::Action _onEnteredInSpotted;
    std::vector<AwerenessTrigger> _increaseAwareTriggers;
    float _stopAcceleration = 5;
    float _lookSpeed = 10;
    float _decelerationFactor = 0.85f;
    int _maxRetries = 5;
    // Keeps the state at None whatever warnings arrive.
    bool _ignoreAwarenessLevel = false;
    float arrowDelay = 20;

    // Tells a kill from a plain removal when the object is destroyed.
    bool _completed = false;
    AwarenessState _awarenessState = AwarenessState::None;
    WarningType _cautionType = WarningType::None;
    engine::Ref<Person::Person> _person;
    /// Seconds in Caution, while they count towards being Spotted.
    std::optional<float> _spottedTimer;
    // Whichever of the two spotted times fits the weapon selected on waking.
    float _internalSpotTime = 0;
    engine::Quaternion _lookDirection;
    engine::Ref<HUDWarnings> _warnings;
    engine::Ref<engine::SceneObject> _arrow;
    // Runs down only while the player is sniping; the arrow is due below 0.
    float _secondsToArrow = 0;
};
