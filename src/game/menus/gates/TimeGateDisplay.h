#pragma once

#include "engine/core/TimeSpan.h"
#include "engine/scene/Component.h"
#include "game/app/utils/TimeUtils.h"

namespace engine {
class TextFace;
}

namespace Menu {

/// Shows how long a feature stays closed, by the age of the profile or by the time played. It only displays.
class TimeGateDisplay : public engine::Component {
public:
    static void Reflect(engine::Type<TimeGateDisplay>& type);

    engine::TimeSpan TimeSpan() const { return _timeSpan; }
    engine::TimeSpan PassedTime() const;
    /// The gate is still closed.
    bool IsValid() const { return PassedTime() < TimeSpan(); }

protected:
    void OnFrame() override;

private:
    Utils::TimeSpanWrapper _timeSpan;
    bool _usePlayingTime = false;
    engine::Ref<engine::SceneObject> _remainingTimeObject;
    engine::Ref<engine::TextFace> _remainingTimeLabel;
};

/// Shows the time until the daily mission can be played, or its title once it can.
class DailyTimeGateDisplay : public engine::Component {
public:
    static void Reflect(engine::Type<DailyTimeGateDisplay>& type);

protected:
    void OnFrame() override;

private:
    engine::Ref<engine::SceneObject> _remainingTimeObject;
    engine::Ref<engine::TextFace> _remainingTimeLabel;
    engine::Ref<engine::SceneObject> _dailyTitle;
};

}  // namespace Menu
