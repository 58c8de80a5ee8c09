#pragma once

#include <vector>

#include "game/tools/UTools.h"
#include "game/tools/tables/UDataRows.h"

/// The read-only configuration tables of the resource folder "CFG", loaded on first use. Each is a JSON array in a
/// text resource named after its row type.
class UDataManager : public Singleton<UDataManager> {
public:
    static constexpr const char* TypeName = "UDataManager";

    static void Initialize();

    /// Over all tables, in the order they were loaded. Null when there is no such row.
    static UDataBase* GetValueById(int id);

    /// Without a table of its own, `T` is looked up in the first table whose rows derive from it.
    template <class T>
    static T* GetValueById(int id) {
        const auto derives = [](const UDataBase* row) {
            return dynamic_cast<const T*>(row) && typeid(*row) != typeid(T);
        };
        return static_cast<T*>(FindInTable(T::TypeName, derives, id));
    }

    /// The rows whose column has exactly that text; all rows for an empty `fieldName`.
    template <class T>
    static std::vector<T*> Find(std::string_view fieldName = {}, std::string_view value = {}) {
        std::vector<T*> rows;
        for (const auto& row : Table(T::TypeName)) {
            if (fieldName.empty() || row->CheckProperty(fieldName, value)) rows.push_back(static_cast<T*>(row.get()));
        }
        return rows;
    }

private:
    static const UDataTable& Table(const std::string& name);
    static UDataBase* FindInTable(const std::string& typeName, bool (*derives)(const UDataBase*), int id);
};

NAMED_ENUM(UDataType, 未定义, UDataItem, UDataRole, UDataSkill, UDataBuff, UDataEquip, UDataShop, UDatapayConfig);

namespace UDataUtils {

/// Throws for a "dataType" that names no kind.
UDataType GetDataType(const UDataBase* row);
UDataType GetDataTypeById(int id);
bool IsTypeOf(int id, UDataType kind);
bool IsTypeOf(const UDataBase* row, UDataType kind);

}  // namespace UDataUtils
