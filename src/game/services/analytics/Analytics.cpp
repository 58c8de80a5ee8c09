/*
 * Composes analytics events as tables of text and writes them to the log. The entry points here
 * pass a fill function to Compose, which starts from the base table, runs the function and logs
 * the result. OutOfEnergy and LogEndSessionEvents also call the logger from inside their fill, so
 * that happens before the log line is written. The session end event relies on the level and
 * energy that earlier change handlers stored in this object.
 */
#include "game/services/analytics/Analytics.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Reflect.h"
#include "engine/services/Preferences.h"
#include "engine/services/Settings.h"
#include "game/app/App.h"
#include "game/app/time/AppDateTime.h"
#include "game/content/profile/Profile.h"
#include "game/delivery/BuildInfo.h"
#include "game/mission/powerups/PowerupData.h"
#include "game/offers/weapons/WeaponSale.h"
#include "game/services/analytics/AnalyticsTexts.h"
#include "game/services/analytics/OrvelleAnalyticsLogger.h"
#include "game/store/Store.h"
#include "game/ui/windows/Control.h"

REGISTER_TYPE(Analytics);

namespace {

const engine::Setting<std::string> kAnalyticsApiKey("analytics.apiKey", "");

// Delta is the signed change and BalanceAfter the amount once it is applied; the caller supplies
// both, and nothing here checks that they agree.
void AddProgress(AnalyticsTable& table, int delta, int balance) {
    table.Set("LevelDesc", AnalyticsTexts::CurrentLevelDesc());
    table.Set("TopLevelsDesc", AnalyticsTexts::TopLevelsDesc());
    table.Set("Delta", engine::ToText(delta));
    table.Set("BalanceAfter", engine::ToText(balance));
}

// Discount is written for weapons only. An upgradable part gets its current level plus one after
// its name, so a part named "Scope" at level 2 is recorded as "Scope3"; other items go by name
// alone.
void AddPurchase(AnalyticsTable& table, const IBuyable& item) {
    if (const auto* weapon = dynamic_cast<const WeaponData*>(&item))
        table.Set("Discount", engine::ToText(weapon->Discount(), "0.00"));
    const auto* part = dynamic_cast<const UpgradablePart*>(&item);
    table.Set("ItemBought", item.Name() + (part ? engine::ToText(part->GetUpgradeLevel() + 1) : ""));
    table.Set("Energy", engine::ToText(App::User()->Energy()));
}

bool NextLevelsNeedUpgrades(const WeaponData& weapon) {
    RegionData& top = *App::User()->Regions().Top();
    const auto needsMore = [&](const LevelList& levels) {
        // The count is tested first so that Top() is not dereferenced for a region without levels
        // of that type.
        return levels.Count() > 0 && levels.Top()->HasRecommendedWeaponParams(weapon.UpgradedParams());
    };
    return needsMore(top.NormalLevels()) || needsMore(top.SpecialLevels());
}

}  // namespace

std::unique_ptr<IAnalyticsLogger> Analytics::CreateLogger() const {
    return std::make_unique<OrvelleAnalyticsLogger>();
}

std::string Analytics::RequestApiKey() const {
    return kAnalyticsApiKey.Get();
}

std::string Analytics::RequestAppVersion() const {
    // Without build info the version is "0".
    return App::GetBuildInfo() ? App::GetBuildInfo()->BuildNumber : "0";
}

AnalyticsTable Analytics::RequestCrashBreadcrumbs() const {
    AnalyticsTable crumbs;
    // The entries set before an exception stay in the table, so a failure halfway still returns
    // the earlier ones.
    try {
        const auto level =
            App::User()->Regions().FindUniqueIdLevel(engine::Preferences::Get().GetString(LastPlayedLevelKey));
        const bool replayed = level && (level->IsRepetition() || level->IsTimeEvent() || level->IsTournament());
        // An id that matches no level gives an empty text. A repetition, time event or tournament
        // level also gets its number of wins: "L7" with three wins becomes "L7_3", which tells the
        // replays of one level apart.
        crumbs.Set(LastPlayedLevelKey,
                   !level ? "" : level->UniqueId() + (replayed ? "_" + engine::ToText(level->NumberOfWins()) : ""));
        crumbs.Set("TopLevelsDesc", AnalyticsTexts::TopLevelsDesc());
        crumbs.Set("SelectedWeapon", AnalyticsTexts::SelectedWeaponText());
    } catch (const std::exception& error) {
        engine::Log::Warning("The crash breadcrumbs are incomplete: {}", error.what());
    }
    return crumbs;
}

void Analytics::Compose(Text name, const std::function<void(AnalyticsTable&)>& fill) {
    try {
        const auto front = Instance();
        // Without an Analytics instance the event is still composed, just from an empty table.
        AnalyticsTable table = front ? front->BaseDictionary() : AnalyticsTable();
        // Runs before any text is built, so if it throws, the log gets the warning and no
        // half-written event.
        fill(table);
        std::string line = "Analytics: " + name;
        for (const auto& [key, value] : table) line += fmt::format(" {}={}", key, value);
        engine::Log::Info("{}", line);
    } catch (const std::exception& error) {
        engine::Log::Warning("The analytics event {} is dropped: {}", name, error.what());
    }
}

void Analytics::Record(Text name, const AnalyticsTable& parameters) {
    Compose(name, [&](AnalyticsTable& table) {
        // The event's own parameters are set after the base entries.
        for (const auto& [key, value] : parameters) table.Set(key, value);
    });
}

void Analytics::RecordAtLevel(Text name, const AnalyticsTable& parameters) {
    Compose(name, [&](AnalyticsTable& table) {
        table.Set("LevelDesc", AnalyticsTexts::CurrentLevelDesc());
        for (const auto& [key, value] : parameters) table.Set(key, value);
    });
}

void Analytics::AddSourceToParams(AnalyticsTable& table) {
    // Nothing is added before a screen has been reported or when no Menu::Control is found, so a
    // screen remembered from the menus is not given as the source during a mission.
    if (_lastRelevantScreen && engine::FindComponent<Menu::Control>()) table.Set("Source", *_lastRelevantScreen);
}

void Analytics::CurrencyVariation(Text currencyType, Text kind, int variation, int newTotalCurrency,
                                  const IBuyable* storeItem) {
    // The currency is part of the event's name: "Hard" gives "HardCurrencyVar".
    Compose(currencyType + "CurrencyVar", [&](AnalyticsTable& table) {
        AddProgress(table, variation, newTotalCurrency);
        table.Set("Kind", kind);
        if (CurrentPromotion) table.Set("Promotion", CurrentPromotion->PromotionId);
        AddSourceToParams(table);
        // storeItem is optional; a change without a purchase, such as the level reward in
        // OnXPLevelChanged, leaves the purchase entries out.
        if (storeItem) AddPurchase(table, *storeItem);
    });
}

void Analytics::PowerUpVariation(Text powerupType, Text source, int variation, int newTotalCurrency) {
    Compose("PowerUp" + powerupType + "Var", [&](AnalyticsTable& table) {
        AddProgress(table, variation, newTotalCurrency);
        table.Set("Source", source);
    });
}

void Analytics::OnXPLevelChanged(int /*oldLevel*/, int /*newLevel*/, RewardsData::Info rewards) {
    // The balance is read at the time of the call, so BalanceAfter includes the reward only if it
    // has already been credited.
    CurrencyVariation("Hard", "XpLevelUp", rewards.HardCurrency(), App::User()->HardCurrency());
}

void Analytics::HandleItemAmountChanged(engine::Ref<ItemData> item, int oldAmount, int newAmount) {
    // Items other than power-ups are ignored. Going from 3 to 5 records "IAP" with a delta of 2,
    // and going from 5 to 4 records "Ingame" with a delta of -1.
    if (item.As<Player::Powerup::PowerupData>())
        PowerUpVariation(item->Name(), newAmount > oldAmount ? "IAP" : "Ingame", newAmount - oldAmount, newAmount);
}

// Hands the logger two single-time events, one with the exact session length and one with a
// bucketed length, and then leaves the table to Compose for the log line.
void Analytics::OutOfEnergy() {
    constexpr int kBucketSeconds = 5;
    Compose("OutOfEnergy", [](AnalyticsTable& table) {
        table.Set("LevelDesc", AnalyticsTexts::CurrentLevelDesc());
        table.Set("SessionTime", engine::ToText(App::SessionLength()));
        Instance()->LogSingleTimeEvent("OneTime_OutOfEnergy", "OneTime_OutOfEnergy", table);
        // The same table is used again, so SessionTime is set anew from whole seconds and the
        // bucket size; the log line that Compose writes afterwards carries this bucketed value.
        table.Set("SessionTime", engine::ToText(Range(engine::FloorToInt(App::SessionLength()), kBucketSeconds)));
        Instance()->LogSingleTimeEvent("OneTime_BucketedOutOfEnergy", "OneTime_OutOfEnergyBucket", table);
    });
}

void Analytics::LogEndSessionEvents() {
    // _lastLevel is set by HandleRegionSelectedLevelChanged. Until a level has been selected there
    // is nothing to report, and the fill below dereferences it without a further test.
    if (!App::IsValid() || !_lastLevel) return;
    Compose("SessionEnd", [this](AnalyticsTable& table) {
        // Without a selected weapon the HasUpgrades entry is left out.
        if (const auto weapon = App::User()->SelectedWeapon())
            table.Set("HasUpgrades", engine::ToText(NextLevelsNeedUpgrades(*weapon)));
        // This is the amount that OnEnergyChanged last stored, so it is 0 if no change was
        // reported.
        table.Set("Energy", engine::ToText(_playerEnergy));
        // The attempts counter lives in the preferences under the tag followed by the level's id.
        table.Set("LastLevelAttemps",
                  engine::ToText(engine::Preferences::Get().GetInt(TagAttempts + _lastLevel->UniqueId())));
        table.Set("IsLevelComplete", engine::ToText(_lastLevel->IsCompleted()));
        table.Set("LevelDesc", AnalyticsTexts::CurrentLevelDesc());
        const auto& orders = App::GetStore()->PendingOrders();
        const auto remaining = [](const Store::OrderPtr& order) {
            return order->GetRemainingTime(AppDateTime::UtcNow()).TotalSeconds();
        };
        // std::ranges::max must not get an empty range, hence the test. The order with the longest
        // wait is reported: with 30 and 90 seconds left, UpgradeTimer is 90.
        if (!orders.empty())
            table.Set("UpgradeTimer", engine::ToText(remaining(std::ranges::max(orders, {}, remaining))));
        // Comes last because the logger needs the finished table. An exception thrown here reaches
        // Compose, which then writes its warning in place of the event's line.
        Logger().LogEvent("SessionEnd", table, false);
    });
}
