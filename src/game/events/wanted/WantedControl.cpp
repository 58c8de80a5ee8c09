/*
 * Runs the single timed investigation of the wanted board, keeps the notices waiting to be shown,
 * and saves both along with the cards' progress. Investigate records a target and a start time,
 * OnFrame watches for the end, and FinishInvestigationNow raises the target's level, leaves a
 * notice and saves the game. Times are compared in UTC, and the end is recognised only while the
 * clock is validated. Targets are saved by id and looked up again among the cards on loading. The
 * prize weapon's availability follows WantedEnabled, checked on the first frame and when the menus
 * load.
 */
#include "game/events/wanted/WantedControl.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/app/save/SaveUtils.h"
#include "game/app/save/SaveValue.h"
#include "game/app/time/AppDateTime.h"
#include "game/content/levels/RegionData.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/WeaponData.h"
#include "game/events/wanted/WantedCardData.h"
#include "game/events/wanted/WantedTargetData.h"
#include "game/services/analytics/Analytics.h"

namespace Wanted {

REGISTER_TYPE(WantedControl);

void WantedControl::Reflect(engine::Type<WantedControl>& type) {
    type.Field("_cards", &WantedControl::_cards).Field("_prizeWeapon", &WantedControl::_prizeWeapon);
}

// The order of the tests matters. A finished tutorial keeps the feature on even if the app-level
// switch is off. After the switch, either an eliminated first target on the first card or the
// completion of all special levels in the first region is enough.
bool WantedControl::WantedEnabled() const {
    if (_tutorialDone) return true;
    if (!App::MostWantedEnabled()) return false;
    if (!_cards.empty() && !_cards[0]->Targets().empty() && _cards[0]->Targets()[0]->Eliminated()) return true;
    auto& regions = App::User()->Regions();
    return regions.Count() > 0 && regions[0]->SpecialLevels().IsAllCompleted();
}

// One investigation runs at a time: a call during a run, or with no target, is ignored and leaves
// the current start time untouched.
void WantedControl::Investigate(Target target) {
    if (_investigationRunning || !target) return;
    _investigationStartTime = AppDateTime::UtcNow();
    _targetBeingInvestigated = target;
    _investigationRunning = true;
}

bool WantedControl::InvestigationFinished() const {
    if (!AppDateTime::Validated() || !_targetBeingInvestigated) return false;
    // For a start at 12:00 and a time of 30 minutes, the result is still false at exactly 12:30
    // and true just after it.
    return AppDateTime::UtcNow() >
           _investigationStartTime.AddMinutes(_targetBeingInvestigated->NextInvestigationTime());
}

float WantedControl::InvestigationProgresss() const {
    // No target reads as a full bar. While the clock is not validated a fixed tenth is shown,
    // because elapsed time cannot be relied on then.
    if (!_targetBeingInvestigated) return 1;
    if (!AppDateTime::Validated()) return 0.1f;
    const auto minutes = static_cast<float>((AppDateTime::UtcNow() - _investigationStartTime).TotalMinutes());
    // With 15 minutes gone out of 60 this gives 0.25. Clamping holds the bar at 1 once the time
    // has run out and at 0 if the clock reads earlier than the start.
    return engine::Clamp01(minutes / _targetBeingInvestigated->NextInvestigationTime());
}

// Zero without a target. The value turns negative once the end has passed, and unlike the two
// methods above this one does not check clock validation.
engine::TimeSpan WantedControl::InvestigationTimeLeft() const {
    if (!_targetBeingInvestigated) return {};
    return _investigationStartTime.AddMinutes(_targetBeingInvestigated->NextInvestigationTime()) -
           AppDateTime::UtcNow();
}

void WantedControl::FinishInvestigationNow() {
    // A local reference is kept because the field is cleared below, while the target is still
    // needed for the notice.
    const Target target = _targetBeingInvestigated;
    if (target) target->IncreaseInvestigationLevel();
    _investigationRunning = false;
    _notifyInvestigation = target;
    _targetBeingInvestigated = nullptr;
    Analytics::WantedResearchDone(++_totalInvestigationCount);
    // Saving comes after the state has changed, so the stored game already holds the raised level,
    // the notice and the ended run. OnInvestigationFinished is called last and therefore sees the
    // run as over.
    App::SaveGame();
    OnInvestigationFinished();
}

// Two eliminated targets and one finished investigation make 3. There is room for a single
// investigation notice, so a later one replaces it, while eliminations pile up in a list.
int WantedControl::NotificationCount() const {
    return static_cast<int>(_notifyEliminated.size()) + (_notifyInvestigation ? 1 : 0);
}

std::string WantedControl::NotificationMessage() const {
    return engine::Localization::Format("WantedNotification",
                                        _targetBeingInvestigated ? _targetBeingInvestigated->Name() : "");
}

// The target must not be null, since its asset name is read for analytics. The same target passed
// twice is listed and counted twice.
void WantedControl::NotifyEliminated(Target target) {
    _notifyEliminated.push_back(target);
    Analytics::WantedTargetKiled(target->AssetName());
}

bool WantedControl::CheckNotifyEleminated(const WantedTargetData* target) const {
    return std::ranges::any_of(_notifyEliminated, [&](const Target& each) { return each.Get() == target; });
}

void WantedControl::ClearNofifyElimination(const WantedTargetData* target) {
    const auto found =
        std::ranges::find_if(_notifyEliminated, [&](const Target& each) { return each.Get() == target; });
    // One entry is removed per call, the earliest match; a target without a notice changes
    // nothing.
    if (found != _notifyEliminated.end()) _notifyEliminated.erase(found);
}

// Cards are searched in order and the first match wins, so target ids need to be unique across all
// cards, not just within one.
WantedControl::Target WantedControl::FindTargetByID(const std::string& id) const {
    for (const auto& card : _cards) {
        if (const Target target = card->TargetById(id)) return target;
    }
    return nullptr;
}

void WantedControl::OnFirstFrame() {
    UpdatePrizeAvailability();
    App::MenusLoaded.Add(this, &WantedControl::UpdatePrizeAvailability);
}

void WantedControl::OnFrame() {
    // The running flag is cleared by the finishing call, so a run finishes once. A run that ends
    // while the game is closed is picked up here after loading, as soon as the clock is validated.
    if (_investigationRunning && InvestigationFinished()) FinishInvestigationNow();
}

void WantedControl::OnDestroy() {
    if (App::Instance()) App::MenusLoaded.Remove(this, &WantedControl::UpdatePrizeAvailability);
}

// The flag is written in both directions, so a weapon forced available earlier is released if the
// feature has since been turned off.
void WantedControl::UpdatePrizeAvailability() {
    if (_prizeWeapon) _prizeWeapon->SetForceAvailable(WantedEnabled());
}

Framework::SaveValue WantedControl::Save(const Framework::SaveDocument& document) {
    Framework::SaveObject save;
    // Zero ticks mean no investigation has ever started, and the tag is then left out.
    if (_investigationStartTime.Ticks() > 0) {
        save.Set(SaveTag::InvestigationStartTime, Framework::SaveUtils::SaveDateTime(_investigationStartTime));
    }
    if (_targetBeingInvestigated) save.Set(SaveTag::TargetBeingInvestigated, _targetBeingInvestigated->UniqueId());
    save.Set(SaveTag::InvestigationRunning, _investigationRunning);
    if (_notifyInvestigation) save.Set(SaveTag::NotifyInvestigation, _notifyInvestigation->UniqueId());
    save.Set(SaveTag::TutorialDone, _tutorialDone);
    save.Set(SaveTag::FollowUpDone, _followUpDone);
    save.Set(SaveTag::TotalInvestigationCount, _totalInvestigationCount);
    Framework::SaveArray eliminated;
    for (const Target& target : _notifyEliminated) eliminated.Add(target->UniqueId());
    save.Set(SaveTag::NotifyEliminated, std::move(eliminated));
    Framework::SaveArray cards;
    // Cards go into the array without an id, in the order of _cards, and LoadCards relies on that
    // order.
    for (const auto& card : _cards) cards.Add(card->Save(document));
    save.Set(SaveTag::Cards, std::move(cards));
    return save;
}

void WantedControl::Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) {
    if (!save.IsObject()) return engine::Log::Error("The most-wanted state is not an object; it is left as it is");
    if (save.Has(SaveTag::InvestigationStartTime)) {
        _investigationStartTime = Framework::SaveUtils::LoadDateTime(save[SaveTag::InvestigationStartTime]);
    }
    // Save leaves this tag out when nothing is being investigated, so its absence has to clear the
    // field. Most other fields keep their current value when their tag is missing.
    _targetBeingInvestigated = nullptr;
    if (save.Has(SaveTag::TargetBeingInvestigated)) {
        _targetBeingInvestigated = FindTargetByID(save[SaveTag::TargetBeingInvestigated].ToText());
    }
    if (save.Has(SaveTag::InvestigationRunning)) _investigationRunning = save[SaveTag::InvestigationRunning].ToBool();
    // A run needs its target to know when it ends; without one it is over.
    if (_investigationRunning && !_targetBeingInvestigated) {
        engine::Log::Error("The investigated target is unknown; no investigation runs");
        _investigationRunning = false;
    }
    if (save.Has(SaveTag::TutorialDone)) _tutorialDone = save[SaveTag::TutorialDone].ToBool();
    if (save.Has(SaveTag::FollowUpDone)) _followUpDone = save[SaveTag::FollowUpDone].ToBool();
    if (save.Has(SaveTag::TotalInvestigationCount)) {
        _totalInvestigationCount = save[SaveTag::TotalInvestigationCount].ToInt();
    }
    LoadNotices(save);
    if (save.Has(SaveTag::Cards)) LoadCards(save[SaveTag::Cards], document);
}

void WantedControl::LoadNotices(const Framework::SaveValue& save) {
    if (save.Has(SaveTag::NotifyInvestigation)) {
        _notifyInvestigation = FindTargetByID(save[SaveTag::NotifyInvestigation].ToText());
    }
    // Emptied before reading, so loading a second time does not double the notices.
    _notifyEliminated.clear();
    if (!save.Has(SaveTag::NotifyEliminated)) return;
    for (const Framework::SaveValue& id : save[SaveTag::NotifyEliminated].Elements()) {
        // An id that no card knows any more is logged and dropped, and the remaining notices still
        // load.
        if (const Target target = FindTargetByID(id.ToText())) {
            _notifyEliminated.push_back(target);
        } else {
            engine::Log::Error("An eliminated target to announce is unknown: {}", id.ToText());
        }
    }
}

void WantedControl::LoadCards(const Framework::SaveValue& cards, const Framework::SaveDocument& document) {
    const Framework::SaveArray& items = cards.Elements();
    if (items.Count() < _cards.size()) {
        engine::Log::Error("The most-wanted save holds {} cards of {}; the others keep their state", items.Count(),
                           _cards.size());
    }
    // Items and cards are paired by position. With 2 items for 3 cards, the first two load and the
    // third keeps its state; surplus items are ignored. Inserting a card in the middle would hand
    // later cards a neighbour's entry, where their target ids are not found, so new cards belong
    // at the end.
    for (std::size_t card = 0; card < std::min(items.Count(), _cards.size()); ++card) {
        _cards[card]->Load(items[card], document);
    }
}

}  // namespace Wanted
