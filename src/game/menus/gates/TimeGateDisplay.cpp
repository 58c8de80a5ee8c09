/*
 * Shows countdowns that are recalculated each frame, so no timer state is kept. TimeGateDisplay
 * subtracts the time passed from a configured span, while DailyTimeGateDisplay asks the daily
 * mission whether it is playable and how long is left.
 */
#include "game/menus/gates/TimeGateDisplay.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/app/time/AppDateTime.h"
#include "game/content/profile/Profile.h"
#include "game/events/daily/DailyMission.h"

namespace Menu {

REGISTER_TYPE(TimeGateDisplay);
REGISTER_TYPE(DailyTimeGateDisplay);

void TimeGateDisplay::Reflect(engine::Type<TimeGateDisplay>& type) {
    type.Field("_timeSpan", &TimeGateDisplay::_timeSpan).Field("_usePlayingTime", &TimeGateDisplay::_usePlayingTime);
    type.Field("_remainingTimeObject", &TimeGateDisplay::_remainingTimeObject)
        .Field("_remainingTimeLabel", &TimeGateDisplay::_remainingTimeLabel);
}

engine::TimeSpan TimeGateDisplay::PassedTime() const {
    const auto profile = App::User();
    // Time played comes from the profile; the profile's age runs on while the game is closed,
    // since it is the current UTC time less the creation time.
    return _usePlayingTime ? profile->TotalPlayingTime() : AppDateTime::UtcNow() - profile->CreationDateTime();
}

void TimeGateDisplay::OnFrame() {
    // Read once, so that visibility and text rest on the same moment. With a span of 24 hours and
    // 20 passed, the object shows and the label gets 4 hours.
    const engine::TimeSpan passed = PassedTime();
    if (_remainingTimeObject) _remainingTimeObject->SetActive(passed < TimeSpan());
    // Written also once the gate is open, when it reads a negative time.
    if (_remainingTimeLabel) _remainingTimeLabel->SetText(Utils::FormatTimeSpanShorter(TimeSpan() - passed));
}

void DailyTimeGateDisplay::Reflect(engine::Type<DailyTimeGateDisplay>& type) {
    type.Field("_remainingTimeObject", &DailyTimeGateDisplay::_remainingTimeObject)
        .Field("_remainingTimeLabel", &DailyTimeGateDisplay::_remainingTimeLabel)
        .Field("_dailyTitle", &DailyTimeGateDisplay::_dailyTitle);
}

void DailyTimeGateDisplay::OnFrame() {
    const auto daily = App::GetDailyMission();
    // Without a daily mission the gate counts as closed.
    const bool playable = daily && daily->CanPlayDailyMission();
    if (_remainingTimeObject) _remainingTimeObject->SetActive(!playable);
    if (_dailyTitle) _dailyTitle->SetActive(playable);
    if (!_remainingTimeLabel) return;
    // Chosen apart from playable: an unvalidated clock gives the offline text even when the title
    // is showing.
    _remainingTimeLabel->SetText(AppDateTime::Validated() && daily ? daily->FormatedTimeLeft()
                                                                   : engine::Localization::Get("OfflineTopBar"));
}

}  // namespace Menu
