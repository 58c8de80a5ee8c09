/*
 * Fills rows from JSON without knowing their types. Init keeps the factory and hands each object
 * of the array to Parse, which creates a row, asks it for its columns and writes each cell through
 * the matching member pointer. Text becomes a number or truth value according to the type of that
 * pointer.
 */
#include "game/tools/tables/UDataParser.h"

#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "game/tools/JsonText.h"

namespace {

struct CellAssigner {
    const std::string& text;

    void operator()(std::string* member) const { *member = text; }
    void operator()(int* member) const { *member = engine::ParseInt(text); }
    void operator()(float* member) const { *member = engine::ParseFloat(text); }
    // Only 1 gives true; any other integer gives false.
    void operator()(bool* member) const { *member = engine::ParseInt(text) == 1; }
    // Keeps just the raw text; InitValues converts it to integers later.
    void operator()(UDataBase::IntList member) const { *member.raw = text; }
};

// Searches from the back, so that a row's own column wins over a base column of the same name. The
// result points into `columns` and must not outlive it.
const UDataBase::Column* FindColumn(const std::vector<UDataBase::Column>& columns, std::string_view name) {
    const auto column = std::ranges::find(columns.rbegin(), columns.rend(), name, &UDataBase::Column::name);
    return column == columns.rend() ? nullptr : &*column;
}

// For the key "attack", the text "10&2" puts 10 into `attack` and 2 into `attackInc`. A list keeps
// its text whole, and a key without a column is ignored.
void AssignCell(const std::vector<UDataBase::Column>& columns, const std::string& key, const std::string& text) {
    const UDataBase::Column* column = FindColumn(columns, key);
    const bool isList = column && std::holds_alternative<UDataBase::IntList>(column->member);
    const std::vector<std::string> pieces = isList ? std::vector{text} : engine::text::Split(text, '&');
    const UDataBase::Column* growth = pieces.size() > 1 ? FindColumn(columns, key + "Inc") : nullptr;
    if (growth) std::visit(CellAssigner{pieces[1]}, growth->member);
    if (column) std::visit(CellAssigner{pieces[0]}, column->member);
}

}  // namespace

IUDataParser& UDataParser::Init(UDataRowFactory rowType, const std::string& text) {
    // Parse calls this factory, so it must be set before the first row.
    type = rowType;
    if (text.empty()) return *this;
    const engine::Json table = engine::Json::Parse(text);
    for (const engine::Json& cells : table.Items()) Add(Parse(cells));
    return *this;
}

std::unique_ptr<UDataBase> UDataParser::Parse(const engine::Json& cells) {
    std::unique_ptr<UDataBase> row = type();
    std::vector<UDataBase::Column> columns = row->AllColumns();
    // Added here and not in AllColumns, so "dataType" can be read from a cell but CheckProperty
    // does not find it.
    columns.push_back({"dataType", &row->dataType});
    for (const auto& [key, cell] : cells.Members()) {
        if (cell.IsNull()) throw std::invalid_argument("the cell \"" + key + "\" is null");
        AssignCell(columns, key, JsonText::Of(cell));
    }
    // Has to follow the last cell, since it converts the raw list texts and records the final
    // values.
    row->InitValues();
    return row;
}
