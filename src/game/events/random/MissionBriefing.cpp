/*
 * Builds the wording of a generated mission by joining its mission code with a suffix, looking the
 * key up in the localization and filling in numbers from the mission's counters, timers and
 * spawners. The getters call the kind's own Create methods on first request and keep the result.
 * Random words come from the running level's seeded generator, which other content shares, so the
 * order of requests affects what is drawn. Several kinds also store a drawn word for their win or
 * lost messages, which therefore rely on a briefing made earlier.
 */
#include "game/events/random/MissionBriefing.h"

#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "game/content/levels/LevelData.h"
#include "game/events/random/RandomLevelController.h"
#include "game/level/events/counters/HeadShotCounter.h"
#include "game/level/events/counters/TargetCounter.h"
#include "game/level/events/spawners/TimedSpawner.h"
#include "game/level/events/timers/TimedEventThrower.h"

REGISTER_TYPE(RandomMission::AndroidRescue);
REGISTER_TYPE(RandomMission::BarrelShootBriefing);
REGISTER_TYPE(RandomMission::BomberMenBriefing);
REGISTER_TYPE(RandomMission::HeadShooterBriefing);
REGISTER_TYPE(RandomMission::MultiKillBriefing);
REGISTER_TYPE(RandomMission::PrisonBreakBriefing);
REGISTER_TYPE(RandomMission::ShootingRangeBriefing);
REGISTER_TYPE(RandomMission::WantedBriefing);

void MissionBriefing::Reflect(engine::Type<MissionBriefing>& type) {
    type.Field("_missionCode", &MissionBriefing::_missionCode);
}

// With no code set, this needs a running level controller with level data; the code read then is
// kept for later keys.
std::string MissionBriefing::MissionCode() {
    if (_missionCode.empty()) _missionCode = LevelController::Instance()->GetLevelData()->MissionCode();
    return _missionCode;
}

// An empty string stands for "not made yet", so a text that comes out empty is composed, and its
// words drawn, again on the next call.
std::string MissionBriefing::GetBriefingShort() {
    if (_briefingShort.empty()) _briefingShort = CreateBriefingShort();
    return _briefingShort;
}

std::string MissionBriefing::GetBriefingFull() {
    if (_briefing.empty()) _briefing = CreateBriefingFull();
    return _briefing;
}

std::string MissionBriefing::Text(const std::string& suffix) {
    return engine::Localization::Get(MissionCode() + suffix);
}

std::string MissionBriefing::UpperText(const std::string& suffix) {
    return engine::text::ToUpper(Text(suffix));
}

// Defined here and not in the header, so only this file can use it; a call from another file would
// not link without an explicit instantiation.
template <class... Args>
std::string MissionBriefing::Format(const std::string& suffix, const Args&... args) {
    return engine::Localization::Format(MissionCode() + suffix, args...);
}

// An entry such as "a|b|c" gives three choices, with index 0 to 2. The generator exists only while
// a generated mission runs, and Seeded() throws outside one.
std::string MissionBriefing::Pick(const std::string& key) {
    const std::vector<std::string> list = engine::text::Split(engine::Localization::Get(key), '|');
    return list.at(RandomMission::RandomLevelController::Seeded().Range(0, static_cast<int>(list.size())));
}

std::string MissionBriefing::UsualLostTip(int index) {
    return Text(index < 2 ? "LostTip" : "LostTip2");
}

namespace RandomMission {

void BarrelShootBriefing::Reflect(engine::Type<BarrelShootBriefing>& type) {
    type.Base<MissionBriefing>().Field("_timer", &BarrelShootBriefing::_timer);
}

// Kept after the first draw, so the short and the full text name the same target whichever is made
// first.
std::string BarrelShootBriefing::SelectedTargetType() {
    if (_selectedTargetType.empty()) _selectedTargetType = PickOwn("TargetTypes");
    return _selectedTargetType;
}

// Fractions are cut, not rounded: 12.9 shows as 12. Without a timer the text shows 0.
int BarrelShootBriefing::Seconds() const {
    return _timer ? engine::TruncateToInt(_timer->GetTime(0)) : 0;
}

std::string BarrelShootBriefing::CreateBriefingShort() {
    return engine::text::ToUpper(Format("Brief", SelectedTargetType(), Seconds()));
}

std::string BarrelShootBriefing::CreateBriefingFull() {
    _selectedProp = PickOwn("Props");
    return Format("BriefFull", SelectedTargetType(), _selectedProp, Seconds());
}

void BomberMenBriefing::Reflect(engine::Type<BomberMenBriefing>& type) {
    type.Base<MissionBriefing>().Field("_timedSpawner", &BomberMenBriefing::_timedSpawner);
}

std::string BomberMenBriefing::GetWinMessage() {
    return engine::text::ToUpper(Format("Win"));
}

std::string BomberMenBriefing::GetLostTipMessage(int index) {
    return index < 2 ? Text("LostTip") : Format("LostTip2");
}

std::string BomberMenBriefing::CreateBriefingShort() {
    return engine::text::ToUpper(Format("Brief"));
}

std::string BomberMenBriefing::CreateBriefingFull() {
    return Format("BriefFull", _timedSpawner ? _timedSpawner->TotalCount() : 0);
}

void HeadShooterBriefing::Reflect(engine::Type<HeadShooterBriefing>& type) {
    type.Base<MissionBriefing>().Field("_targetCounter", &HeadShooterBriefing::_targetCounter);
}

// The counter is used without a check, so this kind must have one assigned.
std::string HeadShooterBriefing::CreateBriefingShort() {
    return engine::text::ToUpper(
        Format("Brief", _targetCounter->TotalTargets(), engine::TruncateToInt(_targetCounter->TotalTime())));
}

// Here the seconds come before the number of targets, the reverse of the short text, so the
// placeholders of the two keys differ in order.
std::string HeadShooterBriefing::CreateBriefingFull() {
    _selectedTargetType = PickOwn("TargetTypes");
    return Format("BriefFull", _selectedTargetType, engine::TruncateToInt(_targetCounter->TotalTime()),
                  _targetCounter->TotalTargets());
}

void MultiKillBriefing::Reflect(engine::Type<MultiKillBriefing>& type) {
    type.Base<MissionBriefing>().Field("_timedSpawner", &MultiKillBriefing::_timedSpawner);
}

int MultiKillBriefing::Count() const {
    return _timedSpawner ? _timedSpawner->TotalCount() : 0;
}

// The location is drawn when the full briefing is made; until then it is empty here.
std::string MultiKillBriefing::GetWinMessage() {
    return engine::text::ToUpper(Format("Win", _selectedLocation));
}

// From the third failure in a row the tip names the target type that the short briefing drew.
std::string MultiKillBriefing::GetLostTipMessage(int index) {
    return index < 2 ? Text("LostTip") : Format("LostTip2", _selectedTargetType);
}

// One target takes the singular key without a number. Any other count takes the plural one: 3
// gives "Briefs" with 3 and the type, and a missing spawner gives it with 0.
std::string MultiKillBriefing::CreateBriefingShort() {
    _selectedTargetType = PickOwn("TargetTypes");
    const int count = Count();
    return engine::text::ToUpper(count == 1 ? Format("Brief", _selectedTargetType)
                                            : Format("Briefs", count, _selectedTargetType));
}

std::string MultiKillBriefing::CreateBriefingFull() {
    const std::string type = PickOwn("TargetTypes");
    // This list is shared between missions: Pick takes the key without the mission code in front,
    // unlike PickOwn.
    _selectedLocation = Pick("LocationTypes");
    return Format("BriefsFull", Count(), type, _selectedLocation);
}

void CountedBriefing::Reflect(engine::Type<CountedBriefing>& type) {
    type.Base<MissionBriefing>().Field("_targetCounter", &CountedBriefing::_targetCounter);
}

// The time is passed on as the counter returns it, without the truncation the head shooter
// applies.
std::string CountedBriefing::CreateBriefingShort() {
    return engine::text::ToUpper(Format("Brief", _targetCounter->TotalTargets(), _targetCounter->TotalTime()));
}

std::string CountedBriefing::CreateBriefingFull() {
    return Format("BriefFull", _targetCounter->TotalTargets(), _targetCounter->TotalTime());
}

void WantedBriefing::Reflect(engine::Type<WantedBriefing>& type) {
    type.Base<MissionBriefing>();
}

// Names the type drawn for the short briefing, so that text has to be made first.
std::string WantedBriefing::GetLostMessage() {
    return Format("Lost", _selectedTargetType);
}

// The type comes from a list shared between missions, and the count from the level itself, since
// this kind holds no counter of its own.
std::string WantedBriefing::CreateBriefingShort() {
    _selectedTargetType = Pick("IdentifyTargetTypes");
    const int count = LevelController::Instance()->TargetCount();
    return engine::text::ToUpper(count == 1 ? Format("Brief", _selectedTargetType)
                                            : Format("Briefs", count, _selectedTargetType));
}

}  // namespace RandomMission
