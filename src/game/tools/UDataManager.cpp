/*
 * Loads the configuration tables once and finds their rows by id. Lookups reach the tables through
 * LoadedTables, which runs Initialize on first use, and all state sits in the DataTables system.
 * Tables are kept under their asset names; FindInTable also remembers which table serves a type
 * that has none of its own. UDataUtils builds on these lookups to tell the kind of a row.
 */
#include "game/tools/UDataManager.h"

#include "engine/core/OrderedMap.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "game/tools/TarrowLog.h"
#include "game/tools/tables/UDataParser.h"

namespace {

struct DataTables : engine::System {
    engine::OrderedMap<std::string, UDataTable> Datas;
    std::map<std::string, std::string> Types_Cache;
    bool HasIntialized = false;
};

DataTables& LoadedTables() {
    auto& tables = engine::SystemOf<DataTables>();
    if (!tables.HasIntialized) UDataManager::Initialize();
    return tables;
}

// Searches row by row. The table keeps ownership of the row it returns.
UDataBase* RowWithId(const UDataTable& table, int id) {
    const auto row = std::ranges::find(table, id, &UDataBase::id);
    return row == table.end() ? nullptr : row->get();
}

}  // namespace

void UDataManager::Initialize() {
    auto& tables = engine::SystemOf<DataTables>();
    // The flag is raised before loading, so a lookup made meanwhile does not start a second load.
    // A repeated call only logs an error.
    if (std::exchange(tables.HasIntialized, true)) return TarrowLog::Error("已经初始化过数据了");

    for (const auto& resource : engine::Resources::LoadAll<engine::TextAsset>("CFG")) {
        const std::string& name = resource->AssetName();
        const UDataRowFactory rowType = FindDataRowType(name);
        if (!rowType) continue;
        // Declared outside the try block so that the handler can count the finished rows: after
        // four, the message names row 5. A table that fails is left out, and loading goes on with
        // the next.
        UDataParser parser;
        try {
            tables.Datas.Set(name, std::move(parser.Init(rowType, resource->Text()).Data()));
        } catch (const std::exception& error) {
            const std::string prefix = "解析配置文件 " + name + "出错 => ";
            TarrowLog::Error(prefix + error.what());
            TarrowLog::Error(fmt::format("{}CFG/{}, row {}", prefix, name, parser.Data().size() + 1));
        }
    }
}

UDataBase* UDataManager::GetValueById(int id) {
    // If several tables share an id, the first in the map's order wins.
    for (const auto& [name, table] : LoadedTables().Datas) {
        if (UDataBase* row = RowWithId(table, id)) return row;
    }
    return nullptr;
}

const UDataTable& UDataManager::Table(const std::string& name) {
    // Stands in for an unknown name, so the returned reference is valid either way.
    static const UDataTable none;
    const UDataTable* table = LoadedTables().Datas.Find(name);
    return table ? *table : none;
}

UDataBase* UDataManager::FindInTable(const std::string& typeName, bool (*derives)(const UDataBase*), int id) {
    // A table with rows under this name settles the matter, even if the id is not in it. A missing
    // or empty one leads to the search below.
    if (!Table(typeName).empty()) return RowWithId(Table(typeName), id);

    DataTables& tables = LoadedTables();
    for (const auto& [name, table] : tables.Datas) {
        // Ends the loop right after a match, or at once if an earlier call found one. A table is
        // judged by its first row alone, and a type without a match is searched for again next
        // time.
        if (tables.Types_Cache.contains(typeName)) break;
        if (!table.empty() && derives(table.front().get())) tables.Types_Cache[typeName] = name;
    }
    const auto cached = tables.Types_Cache.find(typeName);
    return cached == tables.Types_Cache.end() ? nullptr : RowWithId(Table(cached->second), id);
}

namespace UDataUtils {

UDataType GetDataType(const UDataBase* row) {
    // No row and a row without a kind are treated alike; a text that names no known kind throws
    // below.
    if (!row || row->dataType.empty()) return UDataType::未定义;
    if (const auto kind = engine::ParseEnum<UDataType>(row->dataType)) return *kind;
    throw std::invalid_argument("\"" + row->dataType + "\" is not a kind of row");
}

UDataType GetDataTypeById(int id) {
    return GetDataType(UDataManager::GetValueById(id));
}

bool IsTypeOf(int id, UDataType kind) {
    return GetDataTypeById(id) == kind;
}

// Unlike the overload by id, where an unknown id counts as 未定义, a null row is of no kind at all.
bool IsTypeOf(const UDataBase* row, UDataType kind) {
    return row && GetDataType(row) == kind;
}

}  // namespace UDataUtils
