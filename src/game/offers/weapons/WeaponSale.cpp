/*
 * Builds the arsenal's sale and keeps the discounts on the weapons in step with it.
 * GenerateNewSales gathers weapons the player cannot pay for, ranks them, draws a limited random
 * share and writes the discounts; session starts, menu loads, frames, changed weapon sets and
 * purchases can all lead to it. The card list is the shared state: ApplyDiscounts copies it onto
 * the weapons, the best-discount queries read it, and Save and Load carry it between runs.
 * Promotions are laid over the sale afterwards and can only raise a discount. While the override
 * switch is on, GenerateOverrideSales fills the same list with one tier instead.
 */
#include "game/offers/weapons/WeaponSale.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Text.h"
#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/app/TestController.h"
#include "game/app/config/RemoteConfig.h"
#include "game/app/save/SaveUtils.h"
#include "game/app/time/AppDateTime.h"
#include "game/app/utils/CollectionUtils.h"
#include "game/app/utils/NumberUtils.h"
#include "game/content/profile/Profile.h"
#include "game/offers/OneTimeOffer.h"

namespace {

// Categories numbered 1 to 4 take slots 0 to 3; a weapon of another category has no slot, so Take
// refuses it.
constexpr int kCategories = 4;

bool HasPrice(const WeaponData& weapon) {
    return weapon.HardCurrencyCost() || weapon.SoftCurrencyCost();
}

/// The slot of a category in the per-category lists, or -1.
int CategorySlot(WeaponCategory category) {
    const int number = static_cast<int>(category);
    return number >= 1 && number <= kCategories ? number - 1 : -1;
}

// Brings a configured list to exactly one entry per slot. Missing entries become 0, which closes
// the category: {2, 2} turns into {2, 2, 0, 0}. Surplus entries are ignored.
std::vector<int> Allowances(const std::vector<int>& configured) {
    std::vector<int> allowances(kCategories, 0);
    for (int slot = 0; slot < kCategories && slot < std::ssize(configured); ++slot) allowances[slot] = configured[slot];
    return allowances;
}

/// Whether a card may still be taken, counting its category's allowance down when it is.
bool Take(std::vector<int>& allowances, const WeaponSale::Card& card) {
    const int slot = CategorySlot(card.Product->WeaponCategory());
    if (slot < 0 || allowances[slot] <= 0) return false;
    --allowances[slot];
    return true;
}

engine::DateTime LocalNow() {
    return AppDateTime::UtcNow().ToLocalTime();
}

}  // namespace

void WeaponSalePromotionItem::Reflect(engine::Type<WeaponSalePromotionItem>& type) {
    type.Field("WeaponId", &WeaponSalePromotionItem::WeaponId).Field("Discount", &WeaponSalePromotionItem::Discount);
}

engine::Ref<WeaponData> WeaponSalePromotionItem::Weapon() const {
    // The lookup waits for a user profile, and a failed one is not remembered, so the next call
    // tries again.
    if (!_weaponData && App::User()) _weaponData = FindOfferWeapon(WeaponId);
    return _weaponData;
}

void WeaponSalePromotion::Reflect(engine::Type<WeaponSalePromotion>& type) {
    type.Field("PromotionId", &WeaponSalePromotion::PromotionId)
        .Field("PromotionTitle", &WeaponSalePromotion::PromotionTitle)
        .Field("PromotionDescription", &WeaponSalePromotion::PromotionDescription)
        .Field("ExpiresAt", &WeaponSalePromotion::ExpiresAt)
        .Field("Items", &WeaponSalePromotion::Items);
}

// The text is taken as local clock time, so players in different time zones reach the end at
// different instants.
std::optional<engine::DateTime> WeaponSalePromotion::ExpiresAtTime() const {
    const std::optional<engine::DateTime> parsed = engine::DateTime::TryParse(ExpiresAt);
    if (!parsed) return std::nullopt;
    return parsed->WithKind(engine::DateTimeKind::Local).ToUniversalTime().ToLocalTime();
}

bool WeaponSalePromotion::IsExpired() const {
    if (!HasExpireDate()) return false;
    // A text that reads as no date cannot be shown as a countdown, so the promotion counts as over.
    const std::optional<engine::DateTime> expiry = ExpiresAtTime();
    return !expiry || LocalNow() >= *expiry;
}

// Zero when the text gives no date, and negative once the expiry has passed; IsExpired is the test
// for whether the promotion still runs.
engine::TimeSpan WeaponSalePromotion::TimeLeft() const {
    const std::optional<engine::DateTime> expiry = ExpiresAtTime();
    return expiry ? *expiry - LocalNow() : engine::TimeSpan();
}

int WeaponSalePromotion::MaxDiscount() const {
    int best = 0;
    for (const Item& item : Items) best = std::max(best, item.Discount);
    return best;
}

bool WeaponSalePromotion::HasAvailableWeapons() const {
    return std::any_of(Items.begin(), Items.end(), [](const Item& item) {
        const engine::Ref<WeaponData> weapon = item.Weapon();
        return weapon && !weapon->Owned();
    });
}

void WeaponSale::OneTimeOffersConfig::Reflect(engine::Type<OneTimeOffersConfig>& type) {
    using C = OneTimeOffersConfig;
    type.Field("Enabled", &C::Enabled)
        .Field("Discounts", &C::Discounts)
        .Field("Ignored", &C::Ignored)
        .Field("DeltaRequirements", &C::DeltaRequirements)
        .Field("DeltaOrder", &C::DeltaOrder)
        .Field("OnlyBetterWeapons", &C::OnlyBetterWeapons)
        .Field("LastItemIgnoreCount", &C::LastItemIgnoreCount)
        .Field("StartAtLevel", &C::StartAtLevel)
        .Field("MinutesToReset", &C::MinutesToReset)
        .Field("SessionThresholdMinutes", &C::SessionThresholdMinutes)
        .Field("WeaponsSalesPercent", &C::WeaponsSalesPercent)
        .Field("MaxSales", &C::MaxSales)
        .Field("MaxSalesPerCategory", &C::MaxSalesPerCategory)
        .Field("MaxSelectPerCategory", &C::MaxSelectPerCategory)
        .Field("PrevSalesBias", &C::PrevSalesBias)
        .Field("OverrideSalesEnabled", &C::OverrideSalesEnabled)
        .Field("OverrideTier", &C::OverrideTier)
        .Field("OverrideDiscount", &C::OverrideDiscount)
        .Field("CustomPromotion", &C::CustomPromotion);
}

const WeaponSale::OneTimeOffersConfig WeaponSale::OneTimeOffersConfig::Default{};

// Hands out the record itself and not a copy, because GenerateOverrideSales has to clear the
// switch where OnFrame and the other readers will see it.
WeaponSale::OneTimeOffersConfig& WeaponSale::Config() {
    return RemoteConfig::GetMutableOrDefault<OneTimeOffersConfig>("WeaponSale");
}

void WeaponSale::OnEndSession() {
    _lastSessionTime = AppDateTime::UtcNow();
}

void WeaponSale::OnStartSession() {
    const double threshold = Config().SessionThresholdMinutes;
    // A new session does not by itself mean a new sale: with the defaults, a return after 12
    // minutes starts a session, but a sale made 100 minutes ago stays, as NewSession waits for
    // more than 360.
    if (!_lastSessionTime || (AppDateTime::UtcNow() - *_lastSessionTime).TotalMinutes() > threshold) NewSession();
}

void WeaponSale::NewSession() {
    const double sinceSale = (AppDateTime::UtcNow() - _lastSaleGenerationTime).TotalMinutes();
    if (sinceSale > Config().MinutesToReset || Config().OverrideSalesEnabled) GenerateNewSales();
}

void WeaponSale::OnFrame() {
    if (Config().OverrideSalesEnabled == _lastOverride) return;
    // The switch is stored before generating, and that order matters. If the override finds no
    // weapon, it clears the switch during the call; the next frame then sees true turn to false
    // and builds a normal sale. Stored afterwards, the change would go unnoticed.
    _lastOverride = Config().OverrideSalesEnabled;
    GenerateNewSales();
}

void WeaponSale::CheckInit() {
    if (App::User()->Regions().Top()->NormalLevels().Top()->Number() >= Config().StartAtLevel && !HasSale())
        GenerateNewSales();
    // Rebuilt at each menu load even if a sale is present, since Save writes nothing for an
    // override sale.
    if (Config().OverrideSalesEnabled) GenerateNewSales();
}

std::string WeaponSale::UsableWeaponNames() const {
    std::vector<std::string> names;
    for (const auto& weapon : App::User()->UsableWeapons()) names.push_back(weapon->Name());
    // Sorting makes the text depend on which weapons are usable and not on their order in the
    // inventory, so a mere reordering does not replace the sale.
    std::sort(names.begin(), names.end());
    return engine::text::Join(",", names);
}

void WeaponSale::OnABTestsChanged() {
    std::string names = UsableWeaponNames();
    if (names == _usableWeaponsBefore) return;
    // Stored before generating, because GenerateNewSales saves the game on its normal path and the
    // new names should be in that save.
    _usableWeaponsBefore = std::move(names);
    GenerateNewSales();
}

void WeaponSale::OnItemAmountChanged(engine::Ref<ItemData> item, int oldAmount, int newAmount) {
    // Only a first copy counts as a purchase, a change from 0 to 1. The HasSale test also guards
    // the dereference of the optional list below.
    if (!HasSale() || oldAmount != 0 || newAmount != 1 || !item.As<WeaponData>()) return;
    auto& cards = *_salesCardList;
    const auto sold = std::find_if(cards.begin(), cards.end(),
                                   [&](const Card& card) { return card.Product->UniqueId() == item->UniqueId(); });
    if (sold == cards.end()) return;
    cards.erase(sold);
    App::SaveGame();
    // Buying the last weapon on sale brings in a new sale at once, without waiting for the reset
    // time.
    if (!HasSale()) GenerateNewSales();
}

void WeaponSale::ArsenalEntered() {
    if (!HasPromotion()) return;
    // When there is a sale, this clears the weapons' discounts first, so one left by a promotion
    // that has since run out does not linger.
    ApplyDiscounts();
    CheckAndDoPromotions();
}

void WeaponSale::GenerateNewSales() {
    const OneTimeOffersConfig& config = Config();
    if (!config.Enabled) return;
    if (config.OverrideSalesEnabled) return GenerateOverrideSales();
    const float soft = static_cast<float>(App::User()->SoftCurrency());
    const float hard = static_cast<float>(App::User()->HardCurrency());

    std::vector<Card> cards;
    for (const engine::Ref<WeaponData>& weapon : App::User()->UsableWeapons()) {
        if (weapon->Amount() >= 1 || !CheckWeaponUsability(*weapon) || weapon->LimitedAvailability() ||
            Utils::Contains(config.Ignored, engine::EnumName(weapon->WeaponCategory())) ||
            Utils::Contains(config.Ignored, weapon->UniqueId()) || !HasPrice(*weapon))
            continue;
        std::vector<int> discounts = config.Discounts;
        // The discounts are tried in random order, and the first that still leaves the weapon out
        // of reach is kept. With 1000 coins and a price of 1200, 20 per cent gives 960 and is
        // passed over, while 10 per cent gives 1080 and is taken. If every discount makes the
        // weapon affordable, it stays out of the sale.
        Utils::Randomize(discounts);
        for (const int discount : discounts) {
            Card card(weapon, discount);
            // A zero balance gives an infinite delta: the player can pay no price at all.
            if (const auto price = weapon->SoftCurrencyCost())
                card.SoftDelta = (static_cast<float>(*price) * (1 - card.Discount()) - soft) / soft;
            if (const auto price = weapon->HardCurrencyCost())
                card.HardDelta = (static_cast<float>(*price) * (1 - card.Discount()) - hard) / hard;
            // One currency that covers the price is enough to count as affordable.
            const bool affordable =
                (card.HardDelta && *card.HardDelta <= 0) || (card.SoftDelta && *card.SoftDelta <= 0);
            if (affordable) continue;
            cards.push_back(card);
            break;
        }
    }

    // The share is taken of all candidates, before the category limits, and rounded up: 7 cards at
    // 0.3 give 2.1, so 3, which the maximum of 5 leaves alone.
    int count = std::min(config.MaxSales,
                         static_cast<int>(std::ceil(config.WeaponsSalesPercent * static_cast<float>(cards.size()))));
    // The sort has to come before the selection, which takes the first cards of each category and
    // so favours the weapons furthest out of reach. The shuffle after it makes the final draw
    // random: with the defaults, up to 4 cards of the first category enter the pool and at most 2
    // go on sale.
    std::stable_sort(cards.begin(), cards.end(), &CompareByDelta);
    std::vector<Card> selected = SelectCardInCategories(cards);
    Utils::Randomize(selected);

    _salesCardList.emplace();
    std::vector<int> allowances = Allowances(config.MaxSalesPerCategory);
    // A count of zero or below, from a maximum or a share of nothing, switches the sale off.
    for (const Card& card : selected) {
        if (count <= 0) break;
        if (!Take(allowances, card)) continue;
        _salesCardList->push_back(card);
        --count;
    }
    // The sale's discounts go first, because ApplyDiscounts sets weapons back to zero and would
    // wipe out the promotions.
    ApplyDiscounts();
    _lastSaleGenerationTime = AppDateTime::UtcNow();
    CheckAndDoPromotions();
    App::SaveGame();
}

// Puts every unowned, priced and unlocked weapon of the tier on sale, with no limit on number or
// category and no look at the wallet. It neither saves the game nor moves the generation time, so
// the timing of the normal sale is unaffected.
void WeaponSale::GenerateOverrideSales() {
    OneTimeOffersConfig& config = Config();
    _salesCardList.emplace();
    for (const engine::Ref<WeaponData>& weapon : App::User()->Inventory().OfType<WeaponData>()) {
        if (weapon->Owned() || weapon->LimitedAvailability() || weapon->LockedByTier() || !HasPrice(*weapon)) continue;
        // The weapon's tier is text, so the configured number is converted: 4 matches "4".
        if (weapon->Tier() != std::to_string(config.OverrideTier)) continue;
        _salesCardList->emplace_back(weapon, config.OverrideDiscount);
    }
    if (!_salesCardList->empty()) return ApplyDiscounts();
    // With no weapon to show, the override gives way, and OnFrame then brings back the normal
    // sale.
    config.OverrideSalesEnabled = false;
}

std::vector<WeaponSale::Card> WeaponSale::SelectCardInCategories(const std::vector<Card>& cards) {
    std::vector<int> allowances = Allowances(Config().MaxSelectPerCategory);
    std::vector<std::vector<Card>> buckets(kCategories);
    for (const Card& card : cards) {
        // Take succeeds only for a category with a slot, so the index here cannot be -1. Cards
        // keep their incoming order within a category.
        if (Take(allowances, card)) buckets[CategorySlot(card.Product->WeaponCategory())].push_back(card);
    }
    std::vector<Card> selected;
    for (const auto& bucket : buckets) selected.insert(selected.end(), bucket.begin(), bucket.end());
    return selected;
}

// Every weapon in the inventory is reset before the cards are applied, so weapons that left the
// sale return to full price. Without a sale nothing is touched.
void WeaponSale::ApplyDiscounts() {
    if (!HasSale()) return;
    for (const engine::Ref<WeaponData>& weapon : App::User()->Inventory().OfType<WeaponData>()) weapon->SetDiscount(0);
    for (const Card& card : *_salesCardList) card.Product->SetDiscount(card.Discount());
}

void WeaponSale::CheckAndDoPromotions() {
    for (const Promotion& promotion : Config().CustomPromotion) {
        if (promotion.IsExpired()) continue;
        for (const PromotionItem& item : promotion.Items) {
            const engine::Ref<WeaponData> weapon = FindOfferWeapon(item.WeaponId);
            const float discount = static_cast<float>(item.Discount) / 100.0f;
            // A promotion never lowers a discount: 25 per cent becomes 0.25 and leaves a weapon on
            // sale at 0.3 as it is, without giving it the promotion's expiry date either.
            if (!weapon || weapon->Discount() >= discount) continue;
            weapon->SetDiscount(discount);
            if (const auto expiry = promotion.ExpiresAtTime()) weapon->SetDiscountExpireDate(expiry->ToUniversalTime());
        }
    }
}

// Compares base damage alone with what the top level requires; with OnlyBetterWeapons off, any
// weapon passes.
bool WeaponSale::CheckWeaponUsability(const WeaponData& weapon) {
    if (!Config().OnlyBetterWeapons) return true;
    const engine::Ref<LevelData> furthest = App::User()->Regions().Top()->NormalLevels().Top();
    return weapon.BaseParamsABSelector().Damage() >= furthest->WeaponRequirements().Damage();
}

bool WeaponSale::CompareByDelta(const Card& card1, const Card& card2) {
    const float key1 = Utils::NullableMin(card1.SoftDelta, card1.HardDelta).value_or(0);
    const float key2 = Utils::NullableMin(card2.SoftDelta, card2.HardDelta).value_or(0);
    // Strictly greater, as the sort needs a strict ordering; equal keys count as equivalent and
    // keep their order. A card without deltas has key 0.
    return key1 > key2;
}

bool WeaponSale::HasSale() const {
    // This test switch hides the sale from callers of HasSale while the card list itself stays as
    // it is.
    if (TestController::Switches().beClosePushGift) return false;
    return _salesCardList && !_salesCardList->empty();
}

WeaponCategory WeaponSale::GetBestSaleCategory() const {
    if (!HasSale()) return WeaponCategory::None;
    const Card* best = nullptr;
    for (const Card& card : *_salesCardList) {
        // On equal discounts the lower category number wins: 30 per cent in categories 3 and 1
        // gives category 1. HasSale has ruled out an empty list, so a best card is found.
        if (!best || card.DiscountInt > best->DiscountInt ||
            (card.DiscountInt == best->DiscountInt && card.Product->WeaponCategory() < best->Product->WeaponCategory()))
            best = &card;
    }
    return best->Product->WeaponCategory();
}

float WeaponSale::GetBestDiscount() const {
    float best = 0;
    if (HasSale()) {
        for (const Card& card : *_salesCardList) best = std::max(best, card.Discount());
    }
    return best;
}

engine::Ref<WeaponData> WeaponSale::GetBestDiscountWeapon() const {
    if (!HasSale()) return nullptr;
    const Card* best = nullptr;
    float bestDiscount = 0;
    for (const Card& card : *_salesCardList) {
        const float discount = static_cast<float>(card.DiscountInt);
        // The same ranking as in GetBestSaleCategory, except that the first card must reach a
        // discount of at least 0.
        const bool better =
            !best ? discount >= bestDiscount
                  : discount > bestDiscount ||
                        (discount == bestDiscount && card.Product->WeaponCategory() < best->Product->WeaponCategory());
        if (!better) continue;
        best = &card;
        bestDiscount = discount;
    }
    return best ? best->Product : nullptr;
}

// The pointers lead into the configuration record, so they should be used at once and not kept
// beyond a change to its promotions.
std::vector<const WeaponSale::Promotion*> WeaponSale::ValidPromotions() const {
    std::vector<const Promotion*> valid;
    for (const Promotion& promotion : Config().CustomPromotion) {
        if (!promotion.IsExpired() && promotion.HasAvailableWeapons()) valid.push_back(&promotion);
    }
    return valid;
}

void WeaponSale::Load(const Framework::SaveValue& value, const Framework::SaveDocument&) {
    if (!value.IsObject()) return;
    _lastSaleGenerationTime = Framework::SaveUtils::LoadDateTime(value[SaveTag::LastSaleGenerationTime]);
    _salesCardList.emplace();
    for (const Framework::SaveValue& saved : value[SaveTag::CurrentSales].Elements()) {
        // A weapon that no longer exists drops out of the sale.
        if (const engine::Ref<WeaponData> weapon = FindOfferWeapon(saved[SaveTag::WeaponID].ToText()))
            _salesCardList->emplace_back(weapon, saved[SaveTag::Discount].ToInt());
    }
    if (value.Has(SaveTag::UsableWeaponsBefore)) _usableWeaponsBefore = value[SaveTag::UsableWeaponsBefore].ToText();
    // An empty list goes back to none, the state of an object that has had no sale.
    if (_salesCardList->empty()) _salesCardList.reset();
    // The discounts live on the weapons and must be set again after loading, so the user's
    // inventory has to be available by now.
    ApplyDiscounts();
}

Framework::SaveValue WeaponSale::Save(const Framework::SaveDocument&) {
    if (Config().OverrideSalesEnabled) return {};
    Framework::SaveObject object;
    if (_salesCardList) {
        Framework::SaveArray cards;
        for (const Card& card : *_salesCardList) {
            Framework::SaveObject saved;
            saved.Set(SaveTag::WeaponID, card.Product->UniqueId());
            saved.Set(SaveTag::Discount, card.DiscountInt);
            cards.Add(std::move(saved));
        }
        object.Set(SaveTag::CurrentSales, std::move(cards));
    }
    // A default date means that no sale has been generated yet, and the entry is left out.
    if (_lastSaleGenerationTime != engine::DateTime())
        object.Set(SaveTag::LastSaleGenerationTime, Framework::SaveUtils::SaveDateTime(_lastSaleGenerationTime));
    object.Set(SaveTag::UsableWeaponsBefore, _usableWeaponsBefore);
    return object;
}
