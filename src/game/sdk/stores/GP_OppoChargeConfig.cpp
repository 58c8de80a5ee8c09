/*
 * Keeps one product list per country and finds a charge in the list of a given country code.
 * OnWake indexes the groups by code, and findByChargeIndex then reads that index. The checks
 * compare the lists with one another or with the charges of QzvPayConfig, and report differences
 * as log lines without changing anything. Groups() fixes the order in which the lists are checked,
 * labelled and saved.
 */
#include "game/sdk/stores/GP_OppoChargeConfig.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/services/Device.h"
#include "engine/services/FileSystem.h"
#include "game/sdk/stores/QzvPayConfig.h"

REGISTER_TYPE(GP_OppoChargeConfig);

namespace {

bool HoldsCharge(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

/// Gives the group's charge ids.
std::vector<int> checkIsEmpty(const GPChargeConfigGroup& group) {
    if (group.items.empty()) engine::Log::Error("{} 还没有配置计费点信息", group.desc);
    std::vector<int> ids;
    for (const GP_ChargeItem& item : group.items) {
        // The ids gathered so far number the item from one: with two ids already stored, a
        // complaint names item 3. This holds because an id is stored for every item, even a wrong
        // one.
        const auto check = [&](bool wrong, std::string_view complaint) {
            if (wrong) engine::Log::Error("{} 第 {}{}", group.desc, ids.size() + 1, complaint);
        };
        check(item.chargeIndex < 1, " 个计费配置的计费点ID不正确");
        // The item's own id is added only after the checks, so a match here means an earlier item
        // has it.
        check(HoldsCharge(ids, item.chargeIndex), " 个计费配置的计费点ID和之前的存在重复");
        check(item.chargeAmount <= 0, " 个计费配置的计费价格不正确");
        // A price of 150 leaves 50 and is reported, while 300 leaves 0 and passes. The test for a
        // positive price keeps zero and negative ones from being reported twice.
        check(item.chargeAmount > 0 && std::fmod(item.chargeAmount, 100.0f) != 0,
              " 个计费配置的计费价格不正确, 必须是100的正数倍");
        check(item.chargeName.empty(), " 个计费配置的计费点名称为空字符串, 该字符串支付界面会进行展示");
        check(item.chargeDesc.empty(), " 个计费配置的计费点描述不正确, 该字符串支付界面会进行展示");
        ids.push_back(item.chargeIndex);
    }
    return ids;
}

// Compares both ways, ignoring order: first the expected ids that the group lacks, then the
// group's ids that were not expected. The caller supplies the wording of the first complaint,
// which must take the group's name and then the id.
void CompareChargeIds(const GPChargeConfigGroup& group, const std::vector<int>& expected,
                      fmt::format_string<const std::string&, const int&> missing) {
    const std::vector<int> ids = group.ChargeIds();
    for (const int& id : expected) {
        if (!HoldsCharge(ids, id)) engine::Log::Error(missing, group.desc, id);
    }
    for (const int id : ids) {
        if (!HoldsCharge(expected, id)) engine::Log::Error("{} 多出计费点ID> {} 的配置", group.desc, id);
    }
}

/// Checks the group against the one before it; both lists are empty for a group without charges.
std::vector<int> checkChargeIndex(const GPChargeConfigGroup& group, const std::vector<int>& previous) {
    std::vector<int> ids = checkIsEmpty(group);
    // Skipped when either list is empty, so a group without items does not report every id as
    // missing. As its empty list is returned too, the group that follows is not compared either.
    if (!previous.empty() && !ids.empty()) CompareChargeIds(group, previous, "{} 缺少计费点ID> {} 的配置");
    return ids;
}

// Has no exception for empty lists: a group without items logs every configured id as missing.
void compareToQzvPayConfig(const GPChargeConfigGroup& group, const std::vector<int>& configured) {
    CompareChargeIds(group, configured, "{} 缺少计费点ID： {}");
}

}  // namespace

void GP_OppoChargeConfig::Reflect(engine::Type<GP_OppoChargeConfig>& type) {
    using Config = GP_OppoChargeConfig;
    type.Field("mGoupIN", &Config::mGoupIN).Field("mGoupID", &Config::mGoupID).Field("mGoupTW", &Config::mGoupTW);
    type.Field("mGoupVN", &Config::mGoupVN).Field("mGoupTH", &Config::mGoupTH).Field("mGoupPH", &Config::mGoupPH);
    type.Field("mGoupMY", &Config::mGoupMY);
}

void GP_OppoChargeConfig::OnWake() {
    Object().MakePersistent();
    instance = this;
    // The map points at this component's own members, so its entries are valid only as long as the
    // component lives. If two groups share a code, the later one in Groups() takes the entry.
    for (const GPChargeConfigGroup* group : Groups()) maps[group->code] = group;
    // The authoring checks run on waking only in the editor.
    if (engine::Device::Get().isEditor) validCharges();
}

std::optional<GP_ChargeItem> GP_OppoChargeConfig::findByChargeIndex(const std::string& code, int index) {
    const auto config = Instance();
    if (!config) return std::nullopt;
    // The code is looked up exactly as given, and the contains test keeps at() from throwing for
    // an unknown one. The fallback depends on the country only: a known country whose list lacks
    // the charge gives nothing.
    return (config->maps.contains(code) ? *config->maps.at(code) : config->mGoupTW).Find(index);
}

bool GP_OppoChargeConfig::isValidCountry(const std::string& code) const {
    // A code such as "in" is raised to "IN" before the lookup.
    return maps.contains(engine::text::ToUpper(code));
}

void GP_OppoChargeConfig::validCharges() {
    // The first group has no predecessor, so it only gets the item checks and becomes the
    // baseline; the loop skips it to avoid logging its complaints twice.
    std::vector<int> previous = checkIsEmpty(mGoupIN);
    for (const GPChargeConfigGroup* group : Groups()) {
        if (group != &mGoupIN) previous = checkChargeIndex(*group, previous);
    }
}

void GP_OppoChargeConfig::validToGP() {
    const auto config = QzvPayConfig::getInstance();
    if (!config) return engine::Log::Error("请保持和QzvPayConfig在同一个场景中");
    if (config->GPPayItems.empty()) return engine::Log::Error("QzvPayConfig上没有检测到计费配置");
    for (const GPChargeConfigGroup* group : Groups()) compareToQzvPayConfig(*group, config->OwnChargeIds());
}

void GP_OppoChargeConfig::resetNames() {
    // The labels must stay in the order of Groups() and must not outnumber its seven entries,
    // since they are matched by position.
    constexpr std::array kLabels = {"印度", "印度尼西亚", "台湾", "越南", "泰国", "菲律宾", "马来西亚"};
    // Groups() builds a new array on each call, but its pointers lead to the members, so the names
    // stick.
    for (std::size_t i = 0; i < kLabels.size(); ++i) Groups()[i]->desc = kLabels[i];
}

void GP_OppoChargeConfig::saveToLocal() {
    using engine::Json;
    Json groups;
    for (const GPChargeConfigGroup* group : Groups()) {
        Json::Array items;
        // A saved item holds only these four fields; isMonth is not among them, and the group is
        // identified by its desc, not its code.
        for (const GP_ChargeItem& item : group->items) {
            items.emplace_back(Json::Object{{"chargeIndex", item.chargeIndex},
                                            {"chargeAmount", item.chargeAmount},
                                            {"chargeName", item.chargeName},
                                            {"chargeDesc", item.chargeDesc}});
        }
        groups.Append(Json::Object{{"desc", group->desc}, {"items", items}});
    }
    engine::FileSystem::Get().WriteAtomically(engine::Device::Get().persistentDataPath + "/oppo_charge.json",
                                              groups.Dump());
}
