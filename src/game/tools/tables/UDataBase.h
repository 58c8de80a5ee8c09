#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// One row of a data table.
class UDataBase {
public:
    static constexpr const char* TypeName = "UDataBase";

    /// A column of integers joined by ",", with the text it was read from.
    struct IntList {
        std::vector<int>* values;
        std::string* raw;
    };
    struct Column {
        std::string_view name;
        std::variant<std::string*, int*, float*, bool*, IntList> member;
    };

    virtual ~UDataBase() = default;

    /// The row's own columns, after "id" and "name". One of them may hide a base column of the same name.
    virtual std::vector<Column> Columns() = 0;
    std::vector<Column> AllColumns();

    /// Records every column as a text for CheckProperty, and converts the lists.
    void InitValues();
    void AddValue(std::string_view key, std::string value) { Values[std::string(key)] = std::move(value); }
    bool CheckProperty(std::string_view column, std::string_view value) const;
    /// A piece that is no integer gives 0.
    static std::vector<int> ParseToIntArray(std::string_view data);

    int id = 0;
    std::string name;
    std::string dataType;

private:
    std::map<std::string, std::string, std::less<>> Values;
};

using UDataTable = std::vector<std::unique_ptr<UDataBase>>;
