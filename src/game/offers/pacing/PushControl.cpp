/*
 * Remembers which offers have been pushed and decides whether another may come. The questions
 * weigh progress, purchases, payer grade, earlier pushes and sometimes a random draw. They record
 * nothing, so after showing an offer the caller has to call the matching setter or the limits do
 * not fill up. The state is kept in saved preferences, with the lists of level places also held in
 * memory from waking on. The first frame with a validated clock clears the daily part when the day
 * has changed. Separately, a text of gift rules is parsed into records that can be picked by path.
 */
#include "game/offers/pacing/PushControl.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/services/Preferences.h"
#include "game/app/App.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/app/time/AppDateTime.h"
#include "game/content/profile/Profile.h"
#include "game/offers/UserAppraiseScoreManager.h"
#include "game/sdk/SDKInit.h"

namespace {

constexpr const char* kDateKey = "PushControl_DataTime";
constexpr const char* kNoDate = "NULL";
// A list that was never saved loads as this single entry, so region 0, level 0 with type 0 counts
// as already pushed.
constexpr const char* kNoPlace = "0_0_0";
constexpr const char* kLossListKey = "WeaponOfferLevels";
constexpr const char* kWinListKey = "WeaponOfferLevelsByWin";
constexpr const char* kDialogListKey = "WeaponPushDialogLevels";
constexpr const char* kLossTimesKey = "WeaponOfferPopTimes";
constexpr const char* kWinTimesKey = "WeaponOfferPopTimesByWin";
constexpr const char* kDialogTimesKey = "WeaponPushDialogTimes";
constexpr const char* kStartPackKey = "PushStartPackage";
// The flag for today, cleared by ResetDaily; the key above it holds a running total that is not
// reset. The mid pack has the same pair.
constexpr const char* kStartPackTodayKey = "HasPushStartPackage";
constexpr const char* kMidPackKey = "PushMidPackageTime";
constexpr const char* kMidPackTodayKey = "HasPushMidPackage";
constexpr const char* kSniperKey = "HasPushGiftSniperPackage";
constexpr const char* kSniper2Key = "HasPushGiftSniperPackage2";
constexpr const char* kVipCity1Key = "beHasPuspVipByCity1";
constexpr const char* kVipCity2Key = "beHasPuspVipByCity2";

// Region 1, level 12 and a type numbered 2 give "1_12_2". The type is saved as its number, so
// renumbering the enum would change the meaning of places saved earlier.
std::string Place(int regionI, int levelI, LevelData::Type type) {
    return fmt::format("{0}_{1}_{2}", regionI, levelI, static_cast<int>(type));
}

bool Has(const std::vector<std::string>& places, const std::string& place) {
    return std::find(places.begin(), places.end(), place) != places.end();
}

std::vector<std::string> LoadPlaces(const char* key) {
    return engine::text::Split(UPlayerUtils::GetString(key, kNoPlace), ',');
}

// Writes the whole list again and raises the counter. The list lasts, while the counter covers one
// day. Nothing is checked for duplicates: the same place twice stands in the list twice and counts
// twice.
void AddPlace(std::vector<std::string>& places, const char* listKey, const char* timesKey, std::string place) {
    places.push_back(std::move(place));
    UPlayerUtils::Save(listKey, engine::text::Join(",", places));
    UPlayerUtils::Save(timesKey, UPlayerUtils::GetInt(timesKey) + 1);
}

/// A draw in 0..99.
int Draw() {
    return engine::Random::Range(0, 100);
}

int FirstRegionProgress() {
    return App::User()->Regions()[0]->NormalLevels().Top()->Number();
}

int SelectedRegionNumber() {
    return App::User()->Regions().Selected()->Number();
}

bool PaysOnly() {
    const UserScoreGrade grade = UserAppraiseScoreManager::Instance()->GetUserScoreGrade();
    return grade == UserScoreGrade::纯计费用户 || grade == UserScoreGrade::IOS;
}

// Reads the engine's preferences directly instead of through UPlayerUtils. The VIP setters write
// there in the same way, and the two sides have to stay together.
bool RawFlag(const char* key) {
    return engine::Preferences::Get().GetInt(key, 0) != 0;
}

}  // namespace

REGISTER_TYPE(PushControl);

// Loads what was saved but leaves the change of day to OnFrame, because the clock need not be
// validated yet at this point.
void PushControl::OnWake() {
    _instance = this;
    checkNextDay = true;
    // Dates are kept in one fixed form; anything unreadable counts as no date at all.
    _nextDateTime =
        engine::DateTime::TryParseRoundTrip(UPlayerUtils::GetString(kDateKey, kNoDate)).value_or(engine::DateTime());
    WeaponOfferLevels = LoadPlaces(kLossListKey);
    WeaponOfferLevelsByWin = LoadPlaces(kWinListKey);
    WeaponPushDialogLevels = LoadPlaces(kDialogListKey);
}

void PushControl::OnFrame() {
    // The check runs once after waking: it waits for a validated time, and the flag is then
    // cleared whether or not a new day was found.
    if (!checkNextDay || !AppDateTime::Validated()) return;
    const engine::DateTime now = AppDateTime::UtcNow();
    // Days are compared by their number within the year, so the year has to be tested too: from
    // day 365 to day 1 of the next year the second test alone would say no.
    const bool newDay = _nextDateTime.Year() < now.Year() || _nextDateTime.DayOfYear() < now.DayOfYear();
    if (newDay) ResetDaily(now);
    checkNextDay = false;
}

void PushControl::ResetDaily(engine::DateTime now) {
    _nextDateTime = now;
    UPlayerUtils::Save(kDateKey, now.ToRoundTripString());
    // Only the flags and counters of the day go back to zero. The totals of pack pushes and the
    // lists of places are kept, so a place that was used stays used.
    for (const char* key : {kStartPackTodayKey, kMidPackTodayKey, kLossTimesKey, kWinTimesKey, kDialogTimesKey})
        UPlayerUtils::Save(key, 0);
}

bool PushControl::CanShowWeaponOfferPop() const {
    if (FirstRegionProgress() < 3) return false;
    // Beyond region 2, players who only pay get no offer, and the others stop after six in a day,
    // since counts 0 to 5 still pass.
    if (SelectedRegionNumber() > 2 && (PaysOnly() || WeaponOfferPopTimes() > 5)) return false;
    // Players who only pay skip the draw and get up to eleven offers a day. For the rest 50 to 99
    // passes, half of all draws, with no daily cap in regions 0 to 2.
    return PaysOnly() ? WeaponOfferPopTimes() < 11 : Draw() > 49;
}

bool PushControl::CanShowWeaponOfferPopByWin() const {
    // Counts 0 to 3 pass, so four offers after a win are possible in a day. Here the region limit
    // holds for all grades.
    if (FirstRegionProgress() < 10 || SelectedRegionNumber() > 2 || WeaponOfferPopTimesByWin() > 3) return false;
    return PaysOnly() || Draw() > 49;
}

bool PushControl::CanShowWeaponPushDialogPop() const {
    // The draw stands last, so it is made only when the other conditions hold. No grade is spared
    // it, unlike in the two questions above.
    return FirstRegionProgress() >= 3 && SelectedRegionNumber() <= 2 && WeaponPushDialogTimes() <= 3 && Draw() > 49;
}

bool PushControl::CanShowStartPack() const {
    // Totals of 0 to 5 pass, so the start pack is pushed six times at most over the whole save and
    // once in a day.
    if (App::HasStartPack() || PushStartPackage() > 5 || HasPushStartPackage()) return false;
    const auto& regions = App::User()->Regions();
    // Holds the pack back from beginners: as long as region 0 is the furthest one, the top level
    // must be 3 or more.
    if (regions.Top()->Number() == 0 && regions.Selected()->NormalLevels().Top()->Number() < 3) return false;
    // The very first push is certain once the checks above pass; each later one has 30 chances in
    // 100, as draws 0 to 29 win.
    return PushStartPackage() == 0 || Draw() < 30;
}

bool PushControl::CanShowMidPackage() const {
    // The mid pack follows on from the start pack: the player must have that one, and it must have
    // been pushed no more than twice.
    return App::HasStartPack() && !App::HasMidPackage() && PushStartPackage() <= 2 && !HasPushMidPackage() &&
           !SDKInit::BeOpenVideo();
}

// Each region has its own key, so a push in region 0 does not use up the one in region 2. The
// region must match exactly and its top normal level must be 20 or more.
bool PushControl::CanShowSniperPackage(const char* pushedKey, int regionNumber) const {
    const auto& regions = App::User()->Regions();
    return !App::HasSniperPackage() && !SDKInit::BeOpenVideo() && !UPlayerUtils::GetInt(pushedKey) &&
           regions.Selected()->Number() == regionNumber && regions.Selected()->NormalLevels().Top()->Number() > 19;
}

bool PushControl::CanShowPushGiftSniperPackage() const {
    return CanShowSniperPackage(kSniperKey, 0);
}
bool PushControl::CanShowPushGiftSniperPackage2() const {
    return CanShowSniperPackage(kSniper2Key, 2);
}

bool PushControl::beHasPuspVipByCity1() const {
    // A VIP player is reported as already pushed without the stored flag being touched, so a true
    // answer does not prove that the popup was shown.
    return App::HasVIP() || RawFlag(kVipCity1Key);
}
void PushControl::SetbeHasPuspVipByCity1(bool value) {
    engine::Preferences::Get().SetInt(kVipCity1Key, value ? 1 : 0);
}
bool PushControl::beHasPuspVipByCity2() const {
    return App::HasVIP() || RawFlag(kVipCity2Key);
}
void PushControl::SetbeHasPuspVipByCity2(bool value) {
    engine::Preferences::Get().SetInt(kVipCity2Key, value ? 1 : 0);
}

// The three lookups search the lists in memory, so they answer correctly only after OnWake has
// loaded them. The type is part of the place: the same level played as another type is a different
// entry.
bool PushControl::CheckHasPushWeaponOffer(int regionI, int levelI, LevelData::Type type) const {
    return Has(WeaponOfferLevels, Place(regionI, levelI, type));
}
bool PushControl::CheckHasPushWeaponOfferByWin(int regionI, int levelI, LevelData::Type type) const {
    return Has(WeaponOfferLevelsByWin, Place(regionI, levelI, type));
}
bool PushControl::CheckHasWeaponPushDialog(int regionI, int levelI, LevelData::Type type) const {
    return Has(WeaponPushDialogLevels, Place(regionI, levelI, type));
}
// To be called after the offer was shown: it marks the place for good and uses up one of the day's
// offers. The two setters below do the same for their own list and counter.
void PushControl::SetPushWeaponOffer(int regionI, int levelI, LevelData::Type type) {
    AddPlace(WeaponOfferLevels, kLossListKey, kLossTimesKey, Place(regionI, levelI, type));
}
void PushControl::SetPushWeaponOfferByWin(int regionI, int levelI, LevelData::Type type) {
    AddPlace(WeaponOfferLevelsByWin, kWinListKey, kWinTimesKey, Place(regionI, levelI, type));
}
void PushControl::SetWeaponPushDialog(int regionI, int levelI, LevelData::Type type) {
    AddPlace(WeaponPushDialogLevels, kDialogListKey, kDialogTimesKey, Place(regionI, levelI, type));
}

void PushControl::SetShowStartPack() {
    // The total and the flag for today are raised together; CanShowStartPack needs both, one for
    // the overall limit and one for the daily limit.
    UPlayerUtils::Save(kStartPackKey, PushStartPackage() + 1);
    UPlayerUtils::Save(kStartPackTodayKey, 1);
}
void PushControl::SetShowMidPackage() {
    UPlayerUtils::Save(kMidPackKey, PushMidPackageTime() + 1);
    UPlayerUtils::Save(kMidPackTodayKey, 1);
}

bool PushControl::CheckPushGiftByRegionLevel(int regionId, int level) const {
    // Every pair of region and level has a key of its own, such as "PushGiftBy_Region1_Level10",
    // and the setter must build exactly the same text.
    return UPlayerUtils::GetInt(fmt::format("PushGiftBy_Region{0}_Level{1}", regionId, level)) == 1;
}
void PushControl::SetPushGiftByRegionLevel(int regionId, int level) {
    UPlayerUtils::Save(fmt::format("PushGiftBy_Region{0}_Level{1}", regionId, level), 1);
}

int PushControl::PushStartPackage() const {
    return UPlayerUtils::GetInt(kStartPackKey);
}
bool PushControl::HasPushStartPackage() const {
    return UPlayerUtils::GetInt(kStartPackTodayKey) != 0;
}
int PushControl::PushMidPackageTime() const {
    return UPlayerUtils::GetInt(kMidPackKey);
}
bool PushControl::HasPushMidPackage() const {
    return UPlayerUtils::GetInt(kMidPackTodayKey) != 0;
}
bool PushControl::HasPushGiftSniperPackage() const {
    return UPlayerUtils::GetInt(kSniperKey) != 0;
}
void PushControl::SetHasPushGiftSniperPackage(bool value) {
    UPlayerUtils::SaveFlag(kSniperKey, value);
}
bool PushControl::HasPushGiftSniperPackage2() const {
    return UPlayerUtils::GetInt(kSniper2Key) != 0;
}
void PushControl::SetHasPushGiftSniperPackage2(bool value) {
    UPlayerUtils::SaveFlag(kSniper2Key, value);
}
// This count and the two after it cover the current day only, since ResetDaily sets them to zero.
int PushControl::WeaponOfferPopTimes() const {
    return UPlayerUtils::GetInt(kLossTimesKey);
}
int PushControl::WeaponOfferPopTimesByWin() const {
    return UPlayerUtils::GetInt(kWinTimesKey);
}
int PushControl::WeaponPushDialogTimes() const {
    return UPlayerUtils::GetInt(kDialogTimesKey);
}

REGISTER_TYPE(ShowGiftsBox);

void ShowGiftsBox::Reflect(engine::Type<ShowGiftsBox>& type) {
    type.Field("beTest", &ShowGiftsBox::beTest).Field("testGift", &ShowGiftsBox::testGift);
}

void ShowGiftsBox::ReadShowGiftsBoxData(const std::string& data) {
    // Cleared first, so a new text replaces the old rules instead of adding to them, and the text
    // "false" leaves none.
    showGiftAttrs.clear();
    if (data == "false") return;
    // Records are judged one by one: a malformed one is skipped and the others are still taken.
    for (const std::string& record : engine::text::Split(data, ',')) SetShowGiftAttr(record);
}

// Reads one record such as "1_2_30_4" into push type, path and two plain numbers. Nothing is
// stored until all four have been read, so a bad record leaves no half-filled entry.
void ShowGiftsBox::SetShowGiftAttr(const std::string& str) {
    if (str.find('_') == std::string::npos) return;
    const std::vector<std::string> parts = engine::text::Split(str, '_');
    int numbers[4] = {};
    // Only the first four parts are read; "1_2_30_4_9" gives the same entry as "1_2_30_4", while
    // three parts are refused.
    for (std::size_t i = 0; i < 4; ++i) {
        // A record that is not four whole numbers is nothing a server can mean.
        if (i >= parts.size()) return;
        const std::string& part = parts[i];
        // The scan has to end exactly at the end of the part: for "12a" it stops at the letter,
        // and the record is refused instead of being read as 12.
        if (std::from_chars(part.data(), part.data() + part.size(), numbers[i]).ptr != part.data() + part.size())
            return;
    }
    showGiftAttrs.push_back(
        {static_cast<GiftPushType>(numbers[0]), static_cast<GiftPushPath>(numbers[1]), numbers[2], numbers[3]});
}

// Returns copies in the order of the text, so the result stays valid when the rules are read
// again. A path without rules gives an empty list.
std::vector<ShowGiftsBox::ShowGiftAttr> ShowGiftsBox::GetShowGiftAttrs(GiftPushPath path) const {
    std::vector<ShowGiftAttr> found;
    std::copy_if(showGiftAttrs.begin(), showGiftAttrs.end(), std::back_inserter(found),
                 [path](const ShowGiftAttr& attr) { return attr.path == path; });
    return found;
}

bool ShowGiftsBox::ShowPushGift(GiftPushPath path) const {
    [[maybe_unused]] const std::vector<ShowGiftAttr> gathered = GetShowGiftAttrs(path);
    return false;
}
