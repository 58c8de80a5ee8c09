/*
 * Chooses one discounted weapon to offer and remembers enough of past offers to vary the next. The
 * fixed list is tried first; after it, cards are generated per weapon and discount, filtered by
 * what the player can pay, and the card whose price delta lies nearest a target wins. Both public
 * ways to make an offer run PrepareToShow, then a choice, then SaveAndReset, which commits the
 * result. Level loads and session starts drive the play count behind CanShowOffer.
 */
#include "game/offers/OneTimeOffer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/app/TestController.h"
#include "game/app/config/RemoteConfig.h"
#include "game/app/save/SaveValue.h"
#include "game/app/time/AppDateTime.h"
#include "game/app/utils/CollectionUtils.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/WeaponData.h"
#include "game/delivery/Bundles.h"
#include "game/offers/UserAppraiseScoreManager.h"
#include "game/services/analytics/Analytics.h"

namespace {

// Puts the newest entry first. One call drops at most one entry, so the list stays within the
// length only if it was within it before: with a length of 2, {a, b} plus c becomes {c, a}.
template <class T>
void PushFrontTrimmed(std::vector<T>& list, T value, int length) {
    list.insert(list.begin(), std::move(value));
    if (std::ssize(list) > length) list.pop_back();
}

int TopRegionNumber() {
    return App::User()->Regions().Top()->Number();
}

}  // namespace

engine::Ref<WeaponData> FindOfferWeapon(const std::string& uniqueId) {
    // Configured ids may name nothing at all.
    const auto item = App::User()->Inventory().FindUniqueId(uniqueId);
    return item ? item.As<WeaponData>() : nullptr;
}

void FixedWeaponOffers::Config::FixedWeaponConfig::Reflect(engine::Type<FixedWeaponConfig>& type) {
    type.Field("WeaponId", &FixedWeaponConfig::WeaponId).Field("Discount", &FixedWeaponConfig::Discount);
}

void FixedWeaponOffers::Config::Reflect(engine::Type<Config>& type) {
    type.Field("Weapons", &Config::Weapons).Field("MinDiscount", &Config::MinDiscount);
}

const FixedWeaponOffers::Config FixedWeaponOffers::Config::Default{};

const FixedWeaponOffers::Config& FixedWeaponOffers::GetConfig() {
    return RemoteConfig::GetOrDefault<Config>("FixedWeaponOffers");
}

std::optional<FixedWeaponOffers::Card> FixedWeaponOffers::GetFixedWeaponOffer(int softAmount, int hardAmount) {
    const auto& weapons = GetConfig().Weapons;
    // The walk never wraps: an entry before the last one shown is never tried again.
    for (int index = _lastShowedFixedOfferIndex + 1; index < std::ssize(weapons); ++index) {
        if (std::optional<Card> card = TestFixedOffer(weapons[index], softAmount, hardAmount)) {
            // Only marks the entry as current; OnDidShow makes it the last one shown, so an offer
            // dropped before that is tried again.
            _currentFixedOfferIndex = index;
            return card;
        }
    }
    return std::nullopt;
}

std::optional<FixedWeaponOffers::Card> FixedWeaponOffers::TestFixedOffer(const Config::FixedWeaponConfig& entry,
                                                                         int playerSoft, int playerHard) {
    const engine::Ref<WeaponData> weapon = FindOfferWeapon(entry.WeaponId);
    if (!weapon || weapon->Owned()) return std::nullopt;
    const int soft = ValueOrMax(weapon->SoftCurrencyCost()), hard = ValueOrMax(weapon->HardCurrencyCost());
    const int discount = std::min(
        LargestDiscountWhichUserCantPurchase(playerSoft, playerHard, soft, hard, entry.Discount), entry.Discount);
    // The balance can push the discount under the minimum: for a price of 1000 and a balance of
    // 600 the limit is 39.9, which becomes 30 for an entry of 70, and the weapon is skipped.
    if (discount < GetConfig().MinDiscount) return std::nullopt;
    return Card(weapon, discount);
}

// The player must be short in both currencies, so the stricter limit counts. A missing price
// arrives as the largest int, which allows nearly any discount and leaves the decision to the
// other currency.
int FixedWeaponOffers::LargestDiscountWhichUserCantPurchase(int playerSoft, int playerHard, int valueSoft,
                                                            int valueHard, int discount) {
    return std::min(MultipleOfTen(LargestDiscountPossible(playerSoft, valueSoft), discount),
                    MultipleOfTen(LargestDiscountPossible(playerHard, valueHard), discount));
}

// The discount at which the price is one unit above the balance: 249 against a price of 1000 gives
// (1 − 250 / 1000) × 100 = 75, and 75% off costs 250. A balance that reaches the price gives a
// negative result.
float FixedWeaponOffers::LargestDiscountPossible(int userMoney, int weaponPrice) {
    return (1 - (static_cast<float>(userMoney) + 1) / static_cast<float>(weaponPrice)) * 100;
}

// Rounds a limit down to a number ending in the same digit as discount. For 82, a limit of 75
// gives 70 + 2 = 72, while 71 gives 72 − 10 = 62, because 72 would make the weapon affordable.
int FixedWeaponOffers::MultipleOfTen(float value, int discount) {
    const int whole = static_cast<int>(value);
    const int digit = discount % 10;
    const int tens = whole / 10;
    return 10 * tens + digit - (whole - 10 * tens < digit ? 10 : 0);
}

int FixedWeaponOffers::ValueOrMax(std::optional<int> value) {
    return value.value_or(std::numeric_limits<int>::max());
}

void FixedWeaponOffers::Load(const Framework::SaveValue& value, const Framework::SaveDocument&) {
    const Framework::SaveValue& index = value["LastShowedFixedOfferIndex"];
    _lastShowedFixedOfferIndex = index.AsNumber() ? index.ToInt() : -1;
}

Framework::SaveValue FixedWeaponOffers::Save(const Framework::SaveDocument&) {
    Framework::SaveObject object;
    object.Set("LastShowedFixedOfferIndex", _lastShowedFixedOfferIndex);
    return object;
}

const OneTimeOffer::OneTimeOffersConfig OneTimeOffer::OneTimeOffersConfig::Default{};

const OneTimeOffer::OneTimeOffersConfig& OneTimeOffer::Config() {
    return OneTimeOffersConfig::Default;
}

// With requirements {0, 2}, the first offer needs no level loads and later ones need 2. The clamp
// also covers a loaded count, which Load takes as it stands.
int OneTimeOffer::CurrentPlayCountRequirement() const {
    const auto& requirements = Config().PlayCountRequirements;
    return requirements.at(std::clamp(_totalShowedOfferCount, 0, static_cast<int>(requirements.size()) - 1));
}

float OneTimeOffer::DeltaReq() const {
    return Config().DeltaRequirements.at(_currentDeltaRequirement);
}

void OneTimeOffer::SetPlayCount(int count) {
    _playCount = std::min(count, CurrentPlayCountRequirement());
}

void OneTimeOffer::SetTotalShowedOfferCount(int count) {
    _totalShowedOfferCount = std::clamp(count, 0, static_cast<int>(Config().PlayCountRequirements.size()) - 1);
}

engine::Ref<WeaponData> OneTimeOffer::CurrentOffer() const {
    return _currentOffer ? _currentOffer->Product : nullptr;
}

engine::Ref<WeaponData> OneTimeOffer::WeaponOneTimeOffer() {
    if (!Config().Enabled || App::User()->XPLevel() < Config().LevelNumberToStartCount) return nullptr;
    PrepareToShow();
    _currentOffer = GenerateOffer();
    if (!_currentOffer) return nullptr;
    const engine::Ref<WeaponData> weapon = _currentOffer->Product;
    // A weapon that is not ready is offered only while bundles have a connection. Leaving before
    // SaveAndReset keeps the history, the counters and the fixed list's position unchanged.
    if (!weapon->IsReady() && !(App::GetBundles() && App::GetBundles()->IsConnectionAvailable())) return nullptr;
    SaveAndReset();
    return weapon;
}

// Tests neither Enabled nor the XP level, unlike WeaponOneTimeOffer, and never consults the fixed
// list.
engine::Ref<WeaponData> OneTimeOffer::WeaponNewRegionOffer() {
    if (TestController::Switches().beClosePushGift) return nullptr;
    PrepareToShow();
    const UserSelf::Profile& user = *App::User();
    _currentOffer = GetNewRegionWeaponOffer(user.SoftCurrency(), user.HardCurrency());
    if (!_currentOffer) return nullptr;
    SaveAndReset();
    return _currentOffer->Product;
}

// Has to run before each choice. Without the index reset, an entry picked in an abandoned attempt
// would be marked as shown by the next offer, even one that came from elsewhere.
void OneTimeOffer::PrepareToShow() {
    _currentOffer.reset();
    _fixedOffers.OnWillTryToShow();
}

std::optional<OneTimeOffer::Card> OneTimeOffer::GenerateOffer() const {
    const UserSelf::Profile& user = *App::User();
    const int soft = user.SoftCurrency(), hard = user.HardCurrency();
    // The cast lets this const method record which entry was picked, which OnDidShow needs later.
    if (std::optional<Card> fixed = const_cast<FixedWeaponOffers&>(_fixedOffers).GetFixedWeaponOffer(soft, hard))
        return fixed;
    const UserScoreGrade grade = UserAppraiseScoreManager::Instance()->GetUserScoreGrade();
    // These two grades get a single discount of 10 in the main pass. If 10 is still in the
    // discount history, that pass yields no cards and the one below takes over.
    const bool paysOnly = grade == UserScoreGrade::纯计费用户 || grade == UserScoreGrade::IOS;
    const std::vector<int> discounts = paysOnly ? std::vector<int>{10} : Config().Discounts;
    if (std::optional<Card> main = GetWeaponOffer(static_cast<float>(soft), static_cast<float>(hard), Config().Ignored,
                                                  DeltaReq(), discounts, &FilterWeaponsThatUserCantBuy))
        return main;
    // Reached when the main pass has no card left. It keeps cards the balance covers, and a target
    // of 0 favours the price closest to that balance.
    return GetWeaponOffer(static_cast<float>(soft), static_cast<float>(hard), Config().IgnoredWithMoney, 0,
                          Config().DiscountsWithMoney, &FilterWeaponsThatUserCanBuy);
}

std::optional<OneTimeOffer::Card> OneTimeOffer::GetWeaponOffer(float softAmount, float hardAmount,
                                                               const std::vector<std::string>& ignoreList, float delta,
                                                               const std::vector<int>& discounts,
                                                               CardFilter filter) const {
    std::vector<Card> cards;
    for (const engine::Ref<WeaponData>& weapon : App::User()->Inventory().OfType<WeaponData>()) {
        if (ShouldNotShow(*weapon) || Utils::Contains(ignoreList, engine::EnumName(weapon->WeaponCategory())) ||
            Utils::Contains(ignoreList, weapon->UniqueId()))
            continue;
        // Without a price there is no delta, and neither filter would drop the card.
        if (!weapon->HardCurrencyCost() && !weapon->SoftCurrencyCost()) continue;
        GenerateCards(cards, softAmount, hardAmount, weapon, discounts, filter);
    }
    return GetBestDeltaCard(cards, delta);
}

void OneTimeOffer::GenerateCards(std::vector<Card>& cards, float softAmount, float hardAmount,
                                 const engine::Ref<WeaponData>& weapon, const std::vector<int>& discounts,
                                 CardFilter filter) const {
    for (const int discount : discounts) {
        // With discounts {50, 60, 70, 80} and 70 offered last, a weapon gets at most three cards.
        if (std::find(_lastOfferedDiscounts.begin(), _lastOfferedDiscounts.end(), discount) !=
            _lastOfferedDiscounts.end())
            continue;
        Card card(weapon, discount);
        card.SoftDelta = Card::Delta(weapon->SoftCurrencyCost(), softAmount, card.Discount());
        card.HardDelta = Card::Delta(weapon->HardCurrencyCost(), hardAmount, card.Discount());
        if (!filter(card)) cards.push_back(card);
    }
}

// Both prices of a card compete. With a target of 0.8, deltas of 0.5 and 0.9 lie 0.3 and 0.1 away,
// so 0.9 wins; on a tie the earlier card stays. If no card has a delta, as when both balances are
// zero, the first card is returned.
std::optional<OneTimeOffer::Card> OneTimeOffer::GetBestDeltaCard(const std::vector<Card>& cards, float deltaReq) {
    if (cards.empty()) return std::nullopt;
    const Card* best = &cards.front();
    float bestValue = std::numeric_limits<float>::max();
    for (const Card& card : cards) {
        for (const std::optional<float>& delta : {card.SoftDelta, card.HardDelta}) {
            if (delta && std::abs(*delta - deltaReq) < std::abs(bestValue - deltaReq)) {
                bestValue = *delta;
                best = &card;
            }
        }
    }
    return *best;
}

// Only the most recently offered id is skipped here, and ShouldNotShow is not asked, so tier, VIP
// status and limited availability play no part.
std::optional<OneTimeOffer::Card> OneTimeOffer::GetNewRegionWeaponOffer(float softAmount, float hardAmount) const {
    const auto& offers = Config().NewRegionOffers;
    const int region = TopRegionNumber();
    if (region < 0 || region >= std::ssize(offers)) return std::nullopt;
    std::vector<Card> cards;
    for (const std::string& id : offers[region]) {
        if (!_lastOfferedItemIDs.empty() && _lastOfferedItemIDs.front() == id) continue;
        const engine::Ref<WeaponData> weapon = FindOfferWeapon(id);
        // An owned weapon would be no offer at all.
        if (!weapon || weapon->Owned()) continue;
        GenerateCards(cards, softAmount, hardAmount, weapon, Config().Discounts, &FilterWeaponsThatUserCantBuy);
    }
    return GetBestDeltaCard(cards, DeltaReq());
}

bool OneTimeOffer::ShouldNotShow(const WeaponData& weapon) const {
    if (Utils::Contains(_lastOfferedItemIDs, weapon.UniqueId()) || weapon.Owned() || !CheckWeaponUsability(weapon) ||
        weapon.LimitedAvailability() || weapon.LockedByTier())
        return true;
    return weapon.IsWeaponVIP() && !App::HasVIP();
}

// A top region numbered 2 admits weapons with a MaxTier of up to 3.
bool OneTimeOffer::CheckWeaponUsability(const WeaponData& weapon) {
    return TopRegionNumber() >= weapon.MaxTier() - 1;
}

// One covered price is enough to drop the card. At 50% off 3000 with a balance of 1000 the delta
// is (1500 − 1000) / 1000 = 0.5, so that price does not drop it.
bool OneTimeOffer::FilterWeaponsThatUserCantBuy(const Card& card) {
    return (card.HardDelta && *card.HardDelta < 0) || (card.SoftDelta && *card.SoftDelta < 0);
}

// One price above or equal to its balance drops the card, even if the other currency would cover
// it. A delta of exactly 0 is dropped here and kept by the other filter.
bool OneTimeOffer::FilterWeaponsThatUserCanBuy(const Card& card) {
    return (card.HardDelta && *card.HardDelta >= 0) || (card.SoftDelta && *card.SoftDelta >= 0);
}

void OneTimeOffer::UpdateHistory(const Card& card) {
    PushFrontTrimmed(_lastOfferedDiscounts, card.DiscountInt, Config().LastDiscountIgnoreCount);
    PushFrontTrimmed(_lastOfferedItemIDs, card.Product->UniqueId(), Config().LastItemIgnoreCount);
    // Moves to the next target and wraps: with three targets the index runs 0, 1, 2, 0.
    _currentDeltaRequirement = (_currentDeltaRequirement + 1) % static_cast<int>(Config().DeltaRequirements.size());
}

// Needs a card in _currentOffer. The save comes after the history, counters and discount have
// changed, so that one taken here can include them.
void OneTimeOffer::SaveAndReset() {
    const Card& card = *_currentOffer;
    UpdateHistory(card);
    _fixedOffers.OnDidShow();
    SetTotalShowedOfferCount(_totalShowedOfferCount + 1);
    ++_sessionOfferShowCount;
    _playCount = 0;
    card.Product->SetDiscount(card.Discount());
    App::SaveGame();
    Analytics::LogOfferPrint(*card.Product);
}

void OneTimeOffer::OnLevelLoaded(const std::string&, int) {
    // Counting stops at the requirement. While that is 0, as for the first offer, nothing is
    // counted and CanShowOffer is already true.
    if (Config().Enabled && _playCount < CurrentPlayCountRequirement() &&
        App::User()->XPLevel() >= Config().LevelNumberToStartCount)
        ++_playCount;
}

void OneTimeOffer::OnStartSession() {
    const double threshold = Config().SessionThresholdMinutes;
    if (!_lastSessionTime || (AppDateTime::UtcNow() - *_lastSessionTime).TotalMinutes() > threshold) NewSession();
}

// Takes back progress at the start of a session. A requirement of 6 with a MinPlayCountToShow of 4
// gives a floor of 2, so a count of 5 drops to 2; a requirement of 2 gives −2, and the count
// becomes 0.
void OneTimeOffer::NewSession() {
    const int floor = CurrentPlayCountRequirement() - Config().MinPlayCountToShow;
    if (_playCount > floor) {
        _playCount = std::max(floor, 0);
        App::SaveGame();
    }
    _sessionOfferShowCount = 0;
}

void OneTimeOffer::Load(const Framework::SaveValue& value, const Framework::SaveDocument& document) {
    if (!value.IsObject()) return;
    _fixedOffers.Load(value[SaveTag::FixedOffer], document);
    _lastOfferedItemIDs.clear();
    for (const Framework::SaveValue& id : value[SaveTag::LastOfferedItems].Elements())
        _lastOfferedItemIDs.push_back(id.ToText());
    _lastOfferedDiscounts.clear();
    for (const Framework::SaveValue& discount : value[SaveTag::LastOfferedDiscounts].Elements())
        _lastOfferedDiscounts.push_back(discount.ToInt());
    // A damaged save may hold any number here; it still has to name one of the targets.
    const int targets = static_cast<int>(Config().DeltaRequirements.size());
    // A C++ remainder keeps the sign of the dividend: with three targets, −1 stays −1, the
    // addition makes it 2, and the last remainder brings positive values back into range.
    _currentDeltaRequirement = ((value[SaveTag::CurrentDeltaRequirement].ToInt() % targets) + targets) % targets;
    _totalShowedOfferCount = value[SaveTag::CurrentMaxPlayCount].ToInt();
    if (value.Has(SaveTag::PlayCount)) _playCount = value[SaveTag::PlayCount].ToInt();
}

Framework::SaveValue OneTimeOffer::Save(const Framework::SaveDocument& document) {
    Framework::SaveObject object;
    object.Set(SaveTag::FixedOffer, _fixedOffers.Save(document));
    Framework::SaveArray items, discounts;
    for (const std::string& id : _lastOfferedItemIDs) items.Add(id);
    for (const int discount : _lastOfferedDiscounts) discounts.Add(discount);
    object.Set(SaveTag::LastOfferedItems, std::move(items));
    object.Set(SaveTag::LastOfferedDiscounts, std::move(discounts));
    object.Set(SaveTag::CurrentDeltaRequirement, _currentDeltaRequirement);
    object.Set(SaveTag::CurrentMaxPlayCount, _totalShowedOfferCount);
    if (_playCount != -1) object.Set(SaveTag::PlayCount, _playCount);
    return object;
}
