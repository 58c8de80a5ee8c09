/*
 * Refreshes the most-wanted pin from the wanted control on every frame. The badge and its number
 * are set first, then the timer text, which shows a ready message, the time left or an offline
 * message. Nothing is cached between frames, and without a wanted control the pin keeps its last
 * look.
 */
#include "game/menus/map/MapMissionPinMostWanted.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/app/time/AppDateTime.h"
#include "game/app/utils/TimeUtils.h"
#include "game/events/wanted/WantedControl.h"

namespace Menu {

REGISTER_TYPE(MapMissionPinMostWanted);

void MapMissionPinMostWanted::Reflect(engine::Type<MapMissionPinMostWanted>& type) {
    using Self = MapMissionPinMostWanted;
    type.Field("_timer", &Self::_timer).Field("_badge", &Self::_badge);
    type.Field("_badgeNumber", &Self::_badgeNumber).Field("_hint", &Self::_hint);
    type.Method("CloseHint", &Self::CloseHint);
}

void MapMissionPinMostWanted::SetShowHint(bool shown) {
    if (_hint) _hint->SetActive(shown);
}

void MapMissionPinMostWanted::CloseHint() {
    // Copies of this pin can sit on several region pages, so closing the hint on one has to reach
    // the others.
    for (const auto& pin : engine::FindComponents<MapMissionPinMostWanted>()) pin->SetShowHint(false);
}

void MapMissionPinMostWanted::OnFrame() {
    const auto wanted = App::GetWantedControl();
    if (!wanted) return;
    const int count = wanted->NotificationCount();
    if (_badge) _badge->SetActive(count > 0);
    if (_badgeNumber) _badgeNumber->SetText(std::to_string(count));
    if (!_timer) return;
    // Checked before the clock, so the ready text appears even while the time is not validated.
    if (!wanted->IsInvestigating()) return _timer->SetText(engine::Localization::Get("InvestigationReady"));
    _timer->SetText(AppDateTime::Validated() ? Utils::FormatTimeSpanShorter(wanted->InvestigationTimeLeft())
                                             : engine::Localization::Get("OfflineTopBar"));
}

}  // namespace Menu
