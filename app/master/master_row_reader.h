/// Reads the columns of one CSV record into a row, failing with a message that names the
/// table, the row and the column.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/master/csv_utility.h"

namespace HC {

class MasterRowReader {
  public:
    /// `rowNumber` counts the table's records from 1 (the title line is not counted).
    MasterRowReader(std::string_view tableName, int rowNumber, const CSVRecord& record)
        : _tableName(tableName), _rowNumber(rowNumber), _record(record) {}

    /// The column at `index` as a decimal 32-bit integer (an optional sign, digits only).
    /// Throws engine::GameError naming the table, row and column otherwise.
    int32_t Int(size_t index, std::string_view column) const;
    /// The column at `index` as read.
    const std::string& String(size_t index, std::string_view column) const;

    [[noreturn]] void Fail(std::string_view message) const;

  private:
    const std::string& Field(size_t index, std::string_view column) const;

    std::string_view _tableName;
    int _rowNumber;
    const CSVRecord& _record;
};

}  // namespace HC
