/*
 * Runs two separate periods of equal length, one for each kind of energy, with their state held in
 * memory and written to the preferences on every change. Waking restores both and then ends any
 * that ran out while the game was closed; after that each frame repeats the check.
 * SetUnlimitedEnergy tests no conditions, so the matching check is up to its caller.
 */
#include "game/content/profile/UnlimitedEnergy.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/content/profile/Profile.h"
#include "game/offers/UserAppraiseScoreManager.h"

namespace {

bool EditionOffersUnlimitedEnergy() {
    return UserAppraiseScoreManager::Edition() == APP_Version::国内Android;
}

}  // namespace

REGISTER_TYPE(UnlimitedEnergy);

void UnlimitedEnergy::Reflect(engine::Type<UnlimitedEnergy>& type) {
    // The length in seconds comes in here; at its default of 0 a period would end at the next
    // check.
    type.Field("mUnlimitedEnergyTime", &UnlimitedEnergy::mUnlimitedEnergyTime);
}

void UnlimitedEnergy::OnWake() {
    _instance = this;
    _missions.Restore();
    _arena.Restore();
    EndUsedUpPeriods();
}

void UnlimitedEnergy::EndUsedUpPeriods() {
    _missions.EndIfUsedUp(mUnlimitedEnergyTime);
    _arena.EndIfUsedUp(mUnlimitedEnergyTime);
}

bool UnlimitedEnergy::CheckCanUnlimitedEnergy() const {
    // HasStarted stays true after the period has ended, which rules out a second offer.
    return App::User()->Energy() == 0 && !_missions.HasStarted() && EditionOffersUnlimitedEnergy();
}

bool UnlimitedEnergy::CheckCanUnlimitedPVPEnergy() const {
    return App::User()->PVPEnergy() == 0 && !_arena.HasStarted() && EditionOffersUnlimitedEnergy();
}

void UnlimitedEnergy::SetUnlimitedEnergy(bool bePVP) {
    UserSelf::Profile& user = *App::User();
    if (bePVP) {
        user.SetPVPEnergy(user.MaxPVPEnergy());
        _arena.Start();
    } else {
        user.SetEnergy(user.MaxEnergy());
        _missions.Start();
    }
}

void UnlimitedEnergy::Period::Restore() {
    _started = UPlayerUtils::GetFlag(StartedKey());
    _ended = UPlayerUtils::GetFlag(EndedKey());
    _startTime = UPlayerUtils::GetDate(StartTimeKey());
}

void UnlimitedEnergy::Period::Start() {
    SetStarted(true);
    _startTime = engine::DateTime::Now();
    UPlayerUtils::SaveDate(StartTimeKey(), _startTime);
}

void UnlimitedEnergy::Period::SetStarted(bool started) {
    _started = started;
    UPlayerUtils::SaveFlag(StartedKey(), started);
}

bool UnlimitedEnergy::Period::StoredEnded() const {
    return UPlayerUtils::GetFlag(EndedKey());
}

void UnlimitedEnergy::Period::SetEnded(bool ended) {
    _ended = ended;
    UPlayerUtils::SaveFlag(EndedKey(), ended);
}

void UnlimitedEnergy::Period::EndIfUsedUp(int lengthSeconds) {
    // Without the running test, a period never started would be measured from an unset date, and
    // an ended one would be written to the preferences every frame.
    if (IsRunning() && SecondsLeft(lengthSeconds) < 1) SetEnded(true);
}

int UnlimitedEnergy::Period::SecondsLeft(int lengthSeconds) const {
    // Only full seconds count as elapsed: with a length of 600, 30.9 seconds leave 570.
    return engine::TruncateToInt(lengthSeconds - std::trunc((engine::DateTime::Now() - _startTime).TotalSeconds()));
}
