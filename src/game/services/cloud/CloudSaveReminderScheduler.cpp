/*
 * Records the moment the first special level of the first region is seen to be completed, and
 * derives a reminder notification from it. Completion is checked once on the first frame and again
 * after each region level event. The time is saved and loaded with the profile, so the reminder's
 * due time stays the same across runs.
 */
#include "game/services/cloud/CloudSaveReminderScheduler.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/app/utils/TimeUtils.h"
#include "game/content/profile/Profile.h"

REGISTER_TYPE(CloudSaveReminderScheduler);

void CloudSaveReminderScheduler::OnFirstFrame() {
    App::User()->Regions().RegionLevelCompleted.Add(this, [this](auto&&...) { CheckFirstSpecOps(); });
    // Catches a level that was completed before the subscription, for which no event will come.
    CheckFirstSpecOps();
}

void CloudSaveReminderScheduler::OnDestroy() {
    // The app or its user may already be gone at this point, and then there is nothing to
    // unsubscribe from.
    const auto user = App::Instance() ? App::User() : nullptr;
    if (user) user->Regions().RegionLevelCompleted.RemoveAll(this);
}

void CloudSaveReminderScheduler::CheckFirstSpecOps() {
    const LevelList& specials = App::User()->Regions()[0]->SpecialLevels();
    // A time already set is never replaced, so later wins do not push the reminder back. The count
    // is checked before the first element is read.
    if (!IsTimeSet() && specials.Count() > 0 && specials[0]->IsCompleted())
        _firstSpecOpsCompletedTime = engine::DateTime::Now();
}

std::vector<SimpleNotification> CloudSaveReminderScheduler::Notifications() {
    constexpr int kDaysToReminder = 5;
    // No reminder is offered once the Facebook gems have been received, or while no completion has
    // been noted.
    if (App::User()->HasReceivedFacebookGems() || !IsTimeSet()) return {};
    return {
        {engine::Localization::Get("CloudSaveReminder") + " ", _firstSpecOpsCompletedTime.AddDays(kDaysToReminder)}};
}

void CloudSaveReminderScheduler::Load(const Framework::SaveValue& save, const Framework::SaveDocument& /*document*/) {
    // A time that cannot be read costs one reminder, which is no reason to fail the load.
    if (const auto time = engine::DateTime::TryParseRoundTrip(save[SaveTag::FirstSpecOpsCompletedTime].ToText()))
        _firstSpecOpsCompletedTime = *time;
}

Framework::SaveValue CloudSaveReminderScheduler::Save(const Framework::SaveDocument& /*document*/) {
    Framework::SaveObject save;
    save.Set(SaveTag::FirstSpecOpsCompletedTime, Utils::Serialize(_firstSpecOpsCompletedTime));
    return save;
}
