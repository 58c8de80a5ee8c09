/*
 * Decides when a player is offered a weapon or a powerup. For weapons, OnLevelLoaded counts loads
 * until an offer falls due; GenerateWeaponOffer then spends the due mark, asks GetWeaponOffer for
 * the weapon whose price lies lowest against the wallet, and records the pick. The load count, the
 * due mark, the ladder position and the recent ids pass through Save and Load, while the number of
 * offers in a session lives in memory alone. Powerup offers work separately, from the recent fails
 * on a level and the real time since the last offer.
 */
#include "game/offers/weapons/WeaponInGameOffer.h"

#include <algorithm>
#include <typeinfo>

#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "game/app/App.h"
#include "game/app/config/RemoteConfig.h"
#include "game/app/save/SaveValue.h"
#include "game/app/time/AppDateTime.h"
#include "game/app/utils/CollectionUtils.h"
#include "game/app/utils/NumberUtils.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/WeaponData.h"
#include "game/mission/powerups/PowerBullet.h"
#include "game/mission/powerups/SlowMotion.h"
#include "game/mission/powerups/TargetHelper.h"

namespace {

/// Keys at or above this are never picked: they include the infinite key of a zero balance.
constexpr float kNoKey = 1000;

}  // namespace

void WeaponInGameOffer::OneTimeOffersConfig::Reflect(engine::Type<OneTimeOffersConfig>& type) {
    using C = OneTimeOffersConfig;
    type.Field("Enabled", &C::Enabled)
        .Field("Ignored", &C::Ignored)
        .Field("LastItemIgnoreCount", &C::LastItemIgnoreCount)
        .Field("LevelNumberToStartCount", &C::LevelNumberToStartCount)
        .Field("PlayCountStart", &C::PlayCountStart)
        .Field("MaxOffersPerSession", &C::MaxOffersPerSession)
        .Field("MaxPlayCounts", &C::MaxPlayCounts)
        .Field("SessionThresholdMinutes", &C::SessionThresholdMinutes)
        .Field("MaxOffersToReset", &C::MaxOffersToReset);
}

const WeaponInGameOffer::OneTimeOffersConfig WeaponInGameOffer::OneTimeOffersConfig::Default{};

const WeaponInGameOffer::OneTimeOffersConfig& WeaponInGameOffer::Config() {
    return RemoteConfig::GetOrDefault<OneTimeOffersConfig>("WeaponInGameOffer");
}

void WeaponInGameOffer::SetCurrentPlayCountIndex(int index) {
    _currentMaxPlayCountIndex = std::clamp(index, 0, static_cast<int>(Config().MaxPlayCounts.size()) - 1);
}

void WeaponInGameOffer::SetPlayCount(int count) {
    _playCount = std::clamp(count, -1, MaxPlayCount());
}

// Loads needed for the next offer. The index is clamped here as well as in the setter, because
// Load stores it as saved and the configured ladder may be shorter by then: index 3 in a ladder of
// two entries reads entry 1.
int WeaponInGameOffer::MaxPlayCount() const {
    const auto& ladder = Config().MaxPlayCounts;
    return ladder.at(std::clamp(_currentMaxPlayCountIndex, 0, static_cast<int>(ladder.size()) - 1));
}

void WeaponInGameOffer::OnLevelLoaded(const std::string&, int) {
    if (!Config().Enabled || _canShowOffer) return;
    const LevelList& normal = App::User()->Regions()[0]->NormalLevels();
    // The setting is an index into the first region's list, so 4 means the fifth level; nothing is
    // counted until that level is completed.
    const int start = Config().LevelNumberToStartCount;
    if (start >= normal.Count() || !normal[start]->IsCompleted()) return;
    // -1 marks a count that has not begun. With a start of 0 and a step of 10, the tenth counted
    // load makes the offer due and resets the count; further loads then return at the top until
    // the offer is spent.
    if (_playCount == -1) _playCount = Config().PlayCountStart;
    if (++_playCount < MaxPlayCount()) return;
    _playCount = 0;
    _canShowOffer = true;
}

void WeaponInGameOffer::OnEndSession() {
    _lastSessionTime = AppDateTime::UtcNow();
}

void WeaponInGameOffer::OnStartSession() {
    // A break of exactly the threshold still belongs to the old session: with 5 minutes, a return
    // after 5 keeps the offer count and a return after 6 clears it.
    const bool sameSession = _lastSessionTime && (AppDateTime::UtcNow() - *_lastSessionTime).TotalMinutes() <=
                                                     Config().SessionThresholdMinutes;
    if (!sameSession) _offerShowCount = 0;
}

engine::Ref<WeaponData> WeaponInGameOffer::GenerateWeaponOffer() {
    // The session cap returns before the due mark is touched, so an offer held back by it stays
    // due.
    if (!Config().Enabled || !_canShowOffer || _offerShowCount >= Config().MaxOffersPerSession) return nullptr;
    const UserSelf::Profile& user = *App::User();
    const std::optional<Card> card =
        GetWeaponOffer(static_cast<float>(user.SoftCurrency()), static_cast<float>(user.HardCurrency()));
    // The mark is spent even when no weapon fits, so another full count of loads must follow. The
    // ladder moves up just for an offer that was made.
    _canShowOffer = false;
    if (!card) return nullptr;
    _currentOffer = card->Product;
    UpdateHistory(*_currentOffer);
    SetCurrentPlayCountIndex(_currentMaxPlayCountIndex + 1);
    ++_offerShowCount;
    App::SaveGame();
    return _currentOffer;
}

std::optional<WeaponInGameOffer::Card> WeaponInGameOffer::GetWeaponOffer(float softAmount, float hardAmount) const {
    const auto& ignored = Config().Ignored;
    std::optional<Card> best;
    float bestKey = kNoKey;
    for (const engine::Ref<WeaponData>& weapon : App::User()->Inventory().OfType<WeaponData>()) {
        if (Utils::Contains(_lastOfferedItemIDs, weapon->UniqueId()) || weapon->Amount() >= 1 ||
            !CheckWeaponUsability(*weapon) || Utils::Contains(ignored, engine::EnumName(weapon->WeaponCategory())) ||
            Utils::Contains(ignored, weapon->UniqueId()) || weapon->IsSpecial())
            continue;
        Card card(weapon, 0);
        // The delta is the gap between price and balance as a share of the balance: a price of 150
        // against 100 gives 0.5, and 80 against 100 gives -0.2. A weapon sold for both currencies
        // is ranked by the smaller gap.
        if (const auto price = weapon->SoftCurrencyCost())
            card.SoftDelta = (static_cast<float>(*price) * (1 - card.Discount()) - softAmount) / softAmount;
        if (const auto price = weapon->HardCurrencyCost())
            card.HardDelta = (static_cast<float>(*price) * (1 - card.Discount()) - hardAmount) / hardAmount;
        const std::optional<float> key = Utils::NullableMin(card.SoftDelta, card.HardDelta);
        // The comparison is strict, so the first of two equal keys stays. Its negated form also
        // turns away a key that is not a number.
        if (!key || !(*key < bestKey)) continue;
        bestKey = *key;
        best = card;
    }
    return best;
}

// The weapon's base damage must already meet the top level's requirement, and its maxed parameters
// must beat the requirements as a whole.
bool WeaponInGameOffer::CheckWeaponUsability(const WeaponData& weapon) {
    const engine::Ref<LevelData> furthest = App::User()->Regions().Top()->NormalLevels().Top();
    const WeaponParams required = furthest->WeaponRequirements();
    return weapon.BaseParamsABSelector().Damage() >= required.Damage() && weapon.MaxedParams().IsBetterThan(required);
}

void WeaponInGameOffer::UpdateHistory(const WeaponData& offeredWeapon) {
    // The newest id goes in front, so the oldest leaves at the back: with a limit of 2, offering C
    // after B and A leaves C and B.
    _lastOfferedItemIDs.insert(_lastOfferedItemIDs.begin(), offeredWeapon.UniqueId());
    if (std::ssize(_lastOfferedItemIDs) > Config().LastItemIgnoreCount) _lastOfferedItemIDs.pop_back();
}

void WeaponInGameOffer::Load(const Framework::SaveValue& value, const Framework::SaveDocument&) {
    if (!value.IsObject()) return;
    _lastOfferedItemIDs.clear();
    for (const Framework::SaveValue& id : value[SaveTag::LastOfferedItems].Elements())
        _lastOfferedItemIDs.push_back(id.ToText());
    _currentMaxPlayCountIndex = value[SaveTag::CurrentMaxPlayCount].ToInt();
    _canShowOffer = value[SaveTag::CanShowOffer].ToBool();
    // Save omits a count of -1, so a missing entry leaves a new object at "not begun".
    if (value.Has(SaveTag::PlayCount)) _playCount = value[SaveTag::PlayCount].ToInt();
}

Framework::SaveValue WeaponInGameOffer::Save(const Framework::SaveDocument&) {
    Framework::SaveObject object;
    Framework::SaveArray items;
    for (const std::string& id : _lastOfferedItemIDs) items.Add(id);
    object.Set(SaveTag::LastOfferedItems, std::move(items));
    object.Set(SaveTag::CurrentMaxPlayCount, _currentMaxPlayCountIndex);
    if (_playCount != -1) object.Set(SaveTag::PlayCount, _playCount);
    object.Set(SaveTag::CanShowOffer, _canShowOffer);
    return object;
}

void PowerupOffer::PowerupOfferConfig::Reflect(engine::Type<PowerupOfferConfig>& type) {
    type.Field("Enabled", &PowerupOfferConfig::Enabled)
        .Field("TimeInterval", &PowerupOfferConfig::TimeInterval)
        .Field("NumLossToShow", &PowerupOfferConfig::NumLossToShow);
}

const PowerupOffer::PowerupOfferConfig PowerupOffer::PowerupOfferConfig::Default{};

const PowerupOffer::PowerupOfferConfig& PowerupOffer::Config() {
    return RemoteConfig::GetOrDefault<PowerupOfferConfig>("PowerupOffer");
}

bool PowerupOffer::CanShowOffer() const {
    if (!App::UsePowerups()) return false;
    // Zero lets the first offer through even if the clock has not yet run for a whole interval.
    return _lastShowTime == 0 || engine::Time::RealNow() - _lastShowTime >= Config().TimeInterval;
}

const std::type_info* PowerupOffer::GetPowerupType(Player::Powerup::Powerups powerup) {
    return Player::Powerup::PowerupData::GetPowerupType(powerup);
}

engine::Ref<Player::Powerup::PowerupData> PowerupOffer::GetPowerupOffer(LevelData& level) {
    if (level.NumberOfRecentFails() < Config().NumLossToShow || !CanShowOffer()) return nullptr;
    const std::type_info* wanted = GetPowerupType(level.RecommendedPowerup());
    if (!wanted) return nullptr;
    for (const auto& powerup : App::User()->Inventory().OfType<Player::Powerup::PowerupData>()) {
        const Player::Powerup::PowerupData& data = *powerup;
        // typeid on a reference to the object gives its dynamic type, so a class derived from the
        // wanted one does not match.
        if (typeid(data) != *wanted || !powerup->TutorialDone()) continue;
        // The interval starts only when a powerup is handed out; a search that finds none does not
        // use it up.
        _lastShowTime = static_cast<float>(engine::Time::RealNow());
        return powerup;
    }
    return nullptr;
}
