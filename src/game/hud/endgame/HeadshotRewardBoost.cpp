/*
 * Counts the head shots of completed levels toward a goal and, once the goal is reached, stamps
 * the start time, empties the count and saves the game. That stamp drives the rest: the next bar
 * opens at the local midnight after it, and until then completed levels add nothing. The count,
 * the stamp and the tutorial flag go through Save and Load.
 */
#include "game/hud/endgame/HeadshotRewardBoost.h"

#include "engine/core/NumberText.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/app/save/SaveDocument.h"
#include "game/app/save/SaveValue.h"
#include "game/app/time/AppDateTime.h"
#include "game/app/utils/TimeUtils.h"
#include "game/content/levels/LevelData.h"
#include "game/content/levels/RegionData.h"
#include "game/content/profile/Profile.h"
#include "game/content/profile/RegionList.h"
#include "game/content/rewards/RewardBoostInteractor.h"
#include "game/services/analytics/Analytics.h"

REGISTER_TYPE(HeadshotRewardBoost);

void HeadshotRewardBoost::Reflect(engine::Type<HeadshotRewardBoost>& type) {
    type.Field("_headshotsGoal", &HeadshotRewardBoost::_headshotsGoal)
        .Field("_durationMinutes", &HeadshotRewardBoost::_durationMinutes);
}

void HeadshotRewardBoost::OnFirstFrame() {
    App::User()->Regions().RegionLevelCompleted.Add(
        this, [this](auto, auto, engine::Ref<LevelData> level) { OnLevelCompleted(*level); });
}

bool HeadshotRewardBoost::GetIsEnabled() const {
    constexpr int NormalLevelsBefore = 9;
    constexpr int SpecialLevelsBefore = 1;
    if (!App::EnabledHeadshotRewardBoost) return false;
    const auto region = App::User()->Regions()[0];
    // Both limits are strict: a top normal level numbered 9 is not enough, 10 is. For special
    // levels 2 is the first that passes, and either kind will do.
    return region->NormalLevels().Top()->Number() > NormalLevelsBefore ||
           region->SpecialLevels().Top()->Number() > SpecialLevelsBefore;
}

bool HeadshotRewardBoost::IsHeadshotBarAvailable() const {
    return AppDateTime::Validated() && AppDateTime::UtcNow() > NextAvailableHeadshotBar();
}

engine::DateTime HeadshotRewardBoost::NextAvailableHeadshotBar() const {
    // The conversion to local time has to come before Date() cuts off the hours, or the bar would
    // open at UTC midnight. A start at 15:20 local on the 3rd becomes 15:20 on the 4th, then 00:00
    // on the 4th, and that moment is returned in UTC.
    return _startedAt.ToLocalTime().AddDays(1).Date().ToUniversalTime();
}

std::string HeadshotRewardBoost::TimeLeftForNextHeadshotBar() const {
    return Utils::FormatTimeSpanShorter(NextAvailableHeadshotBar() - AppDateTime::UtcNow());
}

std::string HeadshotRewardBoost::NextBarNotificationMessage() const {
    return engine::Localization::Get("HeadshotBonusNotification");
}

void HeadshotRewardBoost::OnLevelCompleted(const LevelData& level) {
    if (!GetIsEnabled() || App::GetRewardBoostInteractor()->IsActive() || !IsHeadshotBarAvailable()) return;
    if (level.LevelType() == LevelData::Type::WorldTour || level.RecentHeadshots() == 0) return;
    SetCurrentHeadshots(_currentHeadshots + level.RecentHeadshots());
}

void HeadshotRewardBoost::SetCurrentHeadshots(int count) {
    _lastHeadshots = _currentHeadshots;
    // With a goal of 10, a count of 8 and 5 new head shots, 13 is clamped to 10, the bar is full
    // and the count returns to 0, while LastHeadshots() stays at 8. A count below the goal ends at
    // the next line without a save.
    _currentHeadshots = engine::Clamp(count, 0, _headshotsGoal);
    if (!IsFull()) return;
    _startedAt = AppDateTime::UtcNow();
    _currentHeadshots = 0;
    Analytics::RewardBonusStarted();
    App::SaveGame();
}

Framework::SaveValue HeadshotRewardBoost::Save(const Framework::SaveDocument&) {
    Framework::SaveObject saved;
    saved.Set(SaveTag::StartedAt, _startedAt.ToRoundTripString());
    saved.Set(SaveTag::CurrentHeadshots, _currentHeadshots);
    saved.Set(SaveTag::ShowedTutorialPopup, _showedTutorialPopup);
    return saved;
}

void HeadshotRewardBoost::Load(const Framework::SaveValue& value, const Framework::SaveDocument&) {
    // Text that does not parse leaves the current start time in place.
    if (const auto time = engine::DateTime::TryParse(value[SaveTag::StartedAt].ToText()))
        _startedAt = time->ToLocalTime().ToUniversalTime();
    _currentHeadshots = value.Entries().Get(SaveTag::CurrentHeadshots, _currentHeadshots).ToInt();
    _showedTutorialPopup = value.Entries().Get(SaveTag::ShowedTutorialPopup, _showedTutorialPopup).ToBool();
}
