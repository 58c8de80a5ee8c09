#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// A mission's event bus. It delivers each event at once to every listener, and wakes before them all.
class EventManager : public engine::Component {
public:
    NESTED_ENUM(EventType, None, MissionStart, Fired, ShotNoise, IsShot, Killed, WinMission, FailMission, Custom,
                KillCamEnded, HighlightKiller, Enable);

    /// Something that happened, or a pattern to test such events with.
    struct Event {
        static void Reflect(engine::Type<Event>& type);

        /// Whether `other` matches this pattern: the same type, the same sender unless the pattern has none, and
        /// parameters that begin with the pattern's.
        bool VerifyTo(const Event& other) const;
        bool MatchesAny(const std::vector<Event>& patterns) const;

        EventType eventType = EventType::None;
        engine::Ref<engine::SceneObject> sender;
        std::vector<std::string> parameters;
    };
    using Patterns = std::vector<Event>;

    static void Reflect(engine::Type<EventManager>& type);

    /// Empty outside a mission.
    static engine::Ref<EventManager> Instance();
    /// Without a bus these do nothing.
    static void ThrowEvent(const Event& newEvent);
    static void ThrowEvent(EventType type, engine::SceneObject* sender = nullptr,
                           std::vector<std::string> parameters = {});
    /// The listener stays until its owner is destroyed: `Subscribe({this, &Alarm::HandleNotifEvent})`.
    static void Subscribe(engine::Callback<const Event&> listener);

    /// Whether a listening component is to react: it is switched on, and its object is active by its own flag.
    static bool IsListening(const engine::Component& listener);

    engine::Event<const Event&> NotifEvent;

protected:
    void OnWake() override;
};
