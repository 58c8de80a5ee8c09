#pragma once

#include "game/tools/tables/UDataRows.h"

namespace engine {
class Json;
}

/// Turns the text of one table into rows.
class IUDataParser {
public:
    virtual ~IUDataParser() = default;

    virtual UDataTable& Data() = 0;
    /// Parses the whole table. Throws at the first cell that does not fit its column.
    virtual IUDataParser& Init(UDataRowFactory rowType, const std::string& text) = 0;
    virtual std::unique_ptr<UDataBase> Parse(const engine::Json& cells) = 0;
    virtual void Add(std::unique_ptr<UDataBase> row) = 0;
};

/// Reads a JSON array with one object for each row. A cell "a&b" gives `a` to its column and `b` to that column's
/// growth value; truth cells are 0 or 1.
class UDataParser : public IUDataParser {
public:
    UDataTable& Data() override { return datas; }
    IUDataParser& Init(UDataRowFactory rowType, const std::string& text) override;
    std::unique_ptr<UDataBase> Parse(const engine::Json& cells) override;
    void Add(std::unique_ptr<UDataBase> row) override { datas.push_back(std::move(row)); }

private:
    UDataRowFactory type = nullptr;
    UDataTable datas;
};
