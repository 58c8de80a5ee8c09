/*
 * Implements a weapon part as something that can be bought step by step. The part holds only
 * authored data; its current level sits in the weapon's levels under the part's name, so most
 * methods need OnEnable to have bound the weapon first. Prices and delivery time come from the
 * next step, and a purchase raises the stored level.
 */
#include "game/content/weapons/UpgradablePart.h"

#include "engine/core/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/app/utils/NumberUtils.h"
#include "game/content/weapons/WeaponData.h"

namespace {

constexpr float kVipDeliveryReduction = 0.2f;

}  // namespace

void UpgradablePart::Reflect(engine::Type<UpgradablePart>& type) {
    type.Field("_name", &UpgradablePart::_name)
        .Field("_title", &UpgradablePart::_title)
        .Field("_uniqueId", &UpgradablePart::_uniqueId)
        .Field("_baseUpgradeCost", &UpgradablePart::_baseUpgradeCost)
        .Field("_incrementalUpgradeCost", &UpgradablePart::_incrementalUpgradeCost)
        .Field("_upgrades", &UpgradablePart::_upgrades);
}

void UpgradablePart::OnEnable(WeaponData& weapon) {
    _weaponData = &weapon;
    // The handler ignores its arguments, so a change to one part's level notifies the listeners of
    // every bound part. It is registered under this, the key by which OnDisable removes it.
    weapon.Upgrades().Changed.Add(this, [this](const std::string&, int, int) { BuyApplyChanged(); });
    for (WeaponUpgrade& upgrade : _upgrades) upgrade.Bind(_name, &weapon);
}

void UpgradablePart::OnDisable() {
    // Must run before the weapon is forgotten, since the levels are reached through it. A handler
    // left behind would still hold a pointer to this part.
    if (_weaponData) _weaponData->Upgrades().Changed.RemoveAll(this);
    _weaponData = nullptr;
    BuyApplyChanged.Clear();
}

ItemID UpgradablePart::PartNameID() const {
    const ItemID id = engine::ParseEnum<ItemID>(_name).value_or(ItemID::Body);
    // Names that parse to some other item, like names that do not parse, count as Body. The test
    // relies on the part ids lying together between Body and Silencer.
    return id >= ItemID::Body && id <= ItemID::Silencer ? id : ItemID::Body;
}

std::string UpgradablePart::Name() const {
    return _weaponData->Name() + _name;
}

std::string UpgradablePart::Title() const {
    // At level 0 the title shows 2, at level 3 it shows 5.
    return engine::Format(engine::Localization::Get(_title), _weaponData->Title(), GetUpgradeLevel() + 2);
}

std::string UpgradablePart::UniqueId() const {
    if (!_weaponData) return _uniqueId;
    // An empty id would give the part the same id as its weapon. An unbound part returns its own
    // piece unprefixed, before this check.
    if (_uniqueId.empty()) throw std::invalid_argument("Invalid Upgrade UniqueId: " + Name() + " ");
    return _weaponData->UniqueId() + _uniqueId;
}

int UpgradablePart::GetUpgradeLevel() const {
    return _weaponData->Upgrades()[_name];
}

const WeaponUpgrade* UpgradablePart::NextUpgrade() const {
    const int level = GetUpgradeLevel();
    // With three steps, level 2 gives the last one and level 3 gives null. The pointer refers into
    // _upgrades and is invalid once that vector changes.
    return level < MaxLevel() ? &_upgrades[level] : nullptr;
}

void UpgradablePart::ComputeUpgrades(WeaponParams& stats, int level) const {
    // Steps build on the same stats in order; a level of zero or less applies none.
    for (int step = 0; step < std::min(level, MaxLevel()); ++step) _upgrades[step].Compute(stats, _name);
}

void UpgradablePart::ResetPart() {
    _weaponData->Upgrades().Set(_name, 0);
}

std::shared_ptr<UpgradablePart> UpgradablePart::Clone() const {
    auto copy = std::make_shared<UpgradablePart>();
    copy->_name = _name;
    copy->_title = _title;
    copy->_uniqueId = _uniqueId;
    copy->_baseUpgradeCost = _baseUpgradeCost;
    copy->_incrementalUpgradeCost = _incrementalUpgradeCost;
    for (const WeaponUpgrade& upgrade : _upgrades) copy->_upgrades.push_back(upgrade.Clone());
    // The copy shares the weapon, and with it the level stored under the same name. It is not
    // subscribed to level changes until OnEnable runs on it.
    copy->_weaponData = _weaponData;
    return copy;
}

LItemData UpgradablePart::BuyItemCost() const {
    return NextUpgrade() ? NextUpgrade()->BuyItemCost() : LItemData();
}

const UPayItem* UpgradablePart::PayItem() const {
    return NextUpgrade() ? NextUpgrade()->PayItem() : nullptr;
}

std::optional<int> UpgradablePart::SoftCurrencyCost() const {
    // A maxed part has no price at all, which stays distinct from a price of zero.
    return NextUpgrade() ? NextUpgrade()->SoftCurrencyCost() : std::nullopt;
}

std::optional<int> UpgradablePart::HardCurrencyCost() const {
    return NextUpgrade() ? NextUpgrade()->HardCurrencyCost() : std::nullopt;
}

std::optional<int> UpgradablePart::SkipDeliveryCost() const {
    return NextUpgrade() ? NextUpgrade()->SkipDeliveryCost() : std::nullopt;
}

engine::TimeSpan UpgradablePart::DeliveryTime() const {
    if (!NextUpgrade()) return engine::TimeSpan::Zero();
    const engine::TimeSpan time = NextUpgrade()->DeliveryTime();
    // For a VIP, 100 seconds become about 80.
    return App::HasVIP() ? engine::TimeSpan::FromSeconds(time.TotalSeconds() * (1.0 - kVipDeliveryReduction)) : time;
}

void UpgradablePart::BuyApply(int quantity) {
    // Tests only the binding; CanBuyApply is a separate check to make beforehand.
    if (_weaponData) _weaponData->Upgrades().Set(_name, Utils::AddWithoutOverflow(GetUpgradeLevel(), quantity));
}

bool UpgradablePart::CanBuyApply(int quantity) const {
    // A weapon on a video try can have its parts upgraded without being owned.
    return (_weaponData->Owned() || _weaponData->HasWatchVideo()) &&
           _weaponData->Upgrades().CanUpgrade(_name, quantity);
}
