/*
 * Turns the service's answer to a gift code into rewards and a line of text that names them.
 * Redeem walks the entries of the "data" array, Apply reads each as numbers and grants items or
 * unlocks regions, and Tip joins the collected names. The heading and the list of grants are
 * shared by these steps, so the order of the entries shapes the text.
 */
#include "game/store/popups/GiftCode.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/app/TestController.h"
#include "game/content/profile/Profile.h"
#include "game/store/packs/StoreItemPackData.h"
#include "game/tools/UDataSupport.h"

namespace {

/// An entry is "kind_first_second".
constexpr int kItemEntry = 1;
constexpr int kRegionsEntry = 3;
// As the second field it asks for every region, as in "3_-1_0"; with another value there, the
// third field is used.
constexpr int kAllRegions = -1;

}  // namespace

std::string GiftCode::Redeem(const std::string& answer) {
    GiftCode code;
    code._heading = engine::Localization::Get("RewardGet") + ":";
    // An answer that is not JSON becomes an empty value without "data": nothing is granted, and
    // the tip is the heading alone.
    const engine::Json parsed = engine::Json::TryParse(answer).value_or(engine::Json());
    if (const engine::Json* entries = parsed.Find("data"); entries && entries->IsArray()) {
        for (const engine::Json& entry : entries->Items())
            code.Apply(entry.IsString() ? entry.AsString() : entry.Dump());
    }
    // One save after the loop covers all the entries.
    App::SaveGame();
    return code.Tip();
}

std::string GiftCode::Tip() const {
    std::string tip = _heading;
    // A heading "X:" with grants a and b gives "X: a, b"; a heading "Y" without the colon gives
    // "Y, a, b".
    for (size_t i = 0; i < _granted.size(); ++i) tip += (i == 0 && _heading.ends_with(':') ? " " : ", ") + _granted[i];
    return tip;
}

void GiftCode::Apply(const std::string& entry) {
    std::vector<std::optional<int>> fields;
    for (const std::string& field : engine::text::Split(entry, '_')) fields.push_back(engine::TryParseInt(field));
    // Entries such as "1_2" or "1_x_5" are skipped without stopping the rest. Fields after the
    // third are not looked at.
    if (fields.size() < 3 || !fields[0] || !fields[1] || !fields[2])
        return engine::Log::Error("A gift code's entry is skipped: {}", entry);
    if (fields[0] == kItemEntry) GrantItem(static_cast<ItemID>(*fields[1]), *fields[2]);
    if (fields[0] == kRegionsEntry) UnlockRegions(fields[1] == kAllRegions, *fields[2]);
}

void GiftCode::GrantItem(ItemID item, int amount) {
    UserSelf::Profile& user = *App::User();
    switch (item) {
        // The amount plays no part for packs: each is opened once.
        case ItemID::新手礼包: return OpenPack(*user.StartPack(), App::HasStartPack());
        case ItemID::进阶礼包: return OpenPack(*user.MidPackage(), App::HasMidPackage());
        case ItemID::狙击手礼包: return OpenPack(*user.SniperPackage(), App::HasSniperPackage());
        case ItemID::会员礼包: return OpenPack(*user.VIP(), App::HasVIP());
        case ItemID::每日钻石: return OpenPack(*user.DailyDiamondPackage(), App::HasDailyDiamondPackage());
        case ItemID::每日金币: return OpenPack(*user.DailySoftPackage(), App::HasDailyCoinPackage());
        case ItemID::Diamond:
        case ItemID::Coin:
        case ItemID::Energy:
        case ItemID::PVPEnergy:
            // A negative amount would take from the player.
            if (amount < 0) return;
            UDataSupport::Instance()->AddItemCount(static_cast<int>(item), amount);
            // The name brings its own space where the language wants one (" diamonds", "钻石").
            _granted.push_back(
                fmt::format("{}{}", amount,
                            engine::Localization::Get(UDataSupport::Instance()->GetItemName(static_cast<int>(item)))));
            return;
        default: return;
    }
}

void GiftCode::OpenPack(StoreItemPackData& pack, bool isOwned) {
    // A pack already owned is left out of the tip too.
    if (isOwned) return;
    // Opening a pack does not save the game; Redeem does so at the end.
    pack.BuyApply(1);
    _granted.push_back(pack.Title());
}

void GiftCode::UnlockRegions(bool all, int count) {
    UserSelf::RegionList& regions = App::User()->Regions();
    // Every region means the index of the last one, so 7 for a list of 8.
    regions.UnlockRegion(all ? regions.Count() - 1 : count);
    // The unlock replaces what the tip listed so far; later grants follow it.
    // "解锁全关卡" or "解锁到第N关" in the Chinese game, the same words in the player's language otherwise.
    _heading =
        all ? engine::Localization::Get("GiftCodeAllCities") : engine::Localization::Format("GiftCodeCitiesTo", count);
    _granted.clear();
    engine::Log::Info("解锁关卡    {}", all ? "解锁全关卡" : fmt::format("解锁到{}关", count));
    if (TestController::Instance()) TestController::Instance()->beQuickPassLevel = true;
}
