/*
 * Connects the table names and column names with C++ types. FindDataRowType turns a type name into
 * a function that creates an empty row, and each Columns method binds column names to members of
 * that one row. The parser then writes through these pointers, and the member's type decides how a
 * cell is read. A member that is not listed here is never filled from a table.
 */
#include "game/tools/tables/UDataRows.h"

// The member's own name becomes the column name, so renaming a member also changes which column it
// reads.
#define DATA_COLUMN(member) \
    { #member, &(member) }

namespace {

using DataColumns = std::vector<UDataBase::Column>;

// Every type in the pack needs a TypeName and a default constructor. The lambdas capture nothing,
// which lets them convert to the plain function pointer.
template <class... Rows>
UDataRowFactory FactoryAmong(std::string_view name) {
    const std::map<std::string_view, UDataRowFactory> factories = {
        {Rows::TypeName, []() -> std::unique_ptr<UDataBase> { return std::make_unique<Rows>(); }}...};
    return factories.contains(name) ? factories.at(name) : nullptr;
}

}  // namespace

// A new row type must be added to this list, or its name gives null.
UDataRowFactory FindDataRowType(std::string_view name) {
    return FactoryAmong<UDataItem, UDataRole, UDataSkill, UDataBuff, UDataEquip, UDataShop, UDataSoundGroup,
                        UDataSoundProp>(name);
}

DataColumns UDataItem::Columns() {
    return {DATA_COLUMN(describe),   DATA_COLUMN(icon),  DATA_COLUMN(canBeUsed), DATA_COLUMN(sellPrice),
            DATA_COLUMN(pileAmount), DATA_COLUMN(value), DATA_COLUMN(shopId)};
}

// Appends the shared columns to the row's own. The pointers refer to this object, so it must be
// called on the row that is being described. Each value stands beside its `Inc` column, which lets
// a cell such as "5&1" for "dodge" fill `dodge` with 5 and `dodgeInc` with 1.
DataColumns UDataCombatStats::After(DataColumns columns) {
    columns.insert(columns.end(), {DATA_COLUMN(attack), DATA_COLUMN(attackInc), DATA_COLUMN(hp), DATA_COLUMN(hpInc),
                                   DATA_COLUMN(defence), DATA_COLUMN(defenceInc), DATA_COLUMN(dodge),
                                   DATA_COLUMN(dodgeInc), DATA_COLUMN(critChance), DATA_COLUMN(critChanceInc)});
    return columns;
}

DataColumns UDataRole::Columns() {
    return After({DATA_COLUMN(icon),
                  DATA_COLUMN(roleModel),
                  DATA_COLUMN(speed),
                  {"skillBox", IntList{&skillBox, &_s_skillBox}},
                  DATA_COLUMN(describe)});
}

// Here `icon` is a float, so its cell must be a number, while the same column of an item or a role
// takes any text.
DataColumns UDataSkill::Columns() {
    return {DATA_COLUMN(namePic),      DATA_COLUMN(describe),    DATA_COLUMN(icon),     DATA_COLUMN(cd),
            DATA_COLUMN(triggerRatio), DATA_COLUMN(hurtRate),    DATA_COLUMN(addHp),    DATA_COLUMN(buffId),
            DATA_COLUMN(buffTarget),   DATA_COLUMN(bufferRound), DATA_COLUMN(buffRatio)};
}

DataColumns UDataBuff::Columns() {
    return {DATA_COLUMN(memo),      DATA_COLUMN(ani),        DATA_COLUMN(status),   DATA_COLUMN(triggerRate),
            DATA_COLUMN(attackAdd), DATA_COLUMN(defenceAdd), DATA_COLUMN(speedAdd), DATA_COLUMN(dodgeAdd),
            DATA_COLUMN(critRate),  DATA_COLUMN(isRemove),   DATA_COLUMN(cdTime)};
}

DataColumns UDataEquip::Columns() {
    return After(
        {DATA_COLUMN(icon), DATA_COLUMN(parts), DATA_COLUMN(quality), DATA_COLUMN(level), DATA_COLUMN(describe)});
}

DataColumns UDataShop::Columns() {
    return {DATA_COLUMN(tag), DATA_COLUMN(costType), DATA_COLUMN(price), {"goodsId", IntList{&goodsId, &_s_goodsId}}};
}

// `name` is this struct's own member. Its column comes after the base's "name" and therefore
// receives the cell.
DataColumns UDataSoundGroup::Columns() {
    return {DATA_COLUMN(name), DATA_COLUMN(count), DATA_COLUMN(path), DATA_COLUMN(info)};
}

// `path` is left out on purpose of the columns, so a cell of that name would be ignored.
DataColumns UDataSoundProp::Columns() {
    return {DATA_COLUMN(group),  DATA_COLUMN(scene),       DATA_COLUMN(sndName),
            DATA_COLUMN(loop),   DATA_COLUMN(preload),     DATA_COLUMN(priority),
            DATA_COLUMN(volume), DATA_COLUMN(minDistance), DATA_COLUMN(maxDistance)};
}

#undef DATA_COLUMN
