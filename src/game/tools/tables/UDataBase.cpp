/*
 * Describes a row as a list of named pointers into its own members, so that one loop serves each
 * row type; the pointers hold only while the row lives. InitValues copies the members as texts
 * into the map that CheckProperty searches. It must run after the members are filled, and later
 * changes to them do not reach the map.
 */
#include "game/tools/tables/UDataBase.h"

#include "engine/core/NumberText.h"
#include "engine/core/Text.h"

std::vector<UDataBase::Column> UDataBase::AllColumns() {
    // The base columns go first, so that a row's own column of the same name overwrites their
    // record in InitValues.
    std::vector<Column> columns = {{"id", &id}, {"name", &name}};
    for (const Column& column : Columns()) columns.push_back(column);
    return columns;
}

void UDataBase::InitValues() {
    for (const Column& column : AllColumns()) {
        const auto record = [&]<class T>(T member) {
            if constexpr (std::is_same_v<T, IntList>) {
                // A list is recorded under its prefixed name: CheckProperty knows "_s_skillBox",
                // not "skillBox".
                AddValue("_s_" + std::string(column.name), *member.raw);
                *member.values = ParseToIntArray(*member.raw);
            } else if constexpr (std::is_same_v<T, std::string*>) {
                AddValue(column.name, *member);
            } else {
                AddValue(column.name, engine::ToText(*member));
            }
        };
        std::visit(record, column.member);
    }
}

bool UDataBase::CheckProperty(std::string_view column, std::string_view value) const {
    const auto entry = Values.find(column);
    return entry != Values.end() && entry->second == value;
}

std::vector<int> UDataBase::ParseToIntArray(std::string_view data) {
    std::vector<int> values;
    for (const std::string& piece : engine::text::Split(data, ','))
        values.push_back(engine::TryParseInt(piece).value_or(0));
    return values;
}
