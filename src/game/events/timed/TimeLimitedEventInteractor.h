#pragma once

#include "engine/core/TimeSpan.h"
#include "engine/scene/Component.h"
#include "game/app/save/ISaveable.h"
#include "game/services/notifications/INotificationScheduler.h"

namespace engine {
class Texture;
}

/// Runs the time-limited events.
// TODO(#14)
class TimeLimitedEventInteractor : public engine::Component,
                                   public Framework::ISaveable,
                                   public INotificationScheduler {
public:
    /// What a pin of the map shows of the running event.
    struct EventLooks {
        std::string PinTitle;
        engine::Color PinTitleColor = engine::Color::White();
        engine::Ref<engine::Texture> PinTexture;
    };

    engine::Event<> OnEventChanged;

    bool Enabled() const { return false; }
    const EventLooks& CurrentEvent() const { return _currentEvent; }
    engine::TimeSpan TimeLeft() const { return {}; }
    bool HasEverEntered() const { return false; }

    void Migrate(const Framework::SaveValue&, const Framework::SaveDocument&) {}
    void Load(const Framework::SaveValue&, const Framework::SaveDocument&) override {}
    Framework::SaveValue Save(const Framework::SaveDocument&) override { return Framework::SaveObject(); }
    std::vector<SimpleNotification> Notifications() override { return {}; }

private:
    EventLooks _currentEvent;
};
