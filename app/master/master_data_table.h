/// A read-only master-data table: rows of one type built from CSV records and indexed by their
/// first column, an integer that must be unique.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/master/abstract_master_data.h"
#include "app/master/csv_utility.h"
#include "app/master/master_row_reader.h"

namespace HC {

/// The folder of the master-data text resources.
inline constexpr std::string_view kMasterFolder = "Master/steal/";

/// `Row` provides `kTypeName` (its class name), `static Row Read(const MasterRowReader&)` and
/// `int32_t Key() const` (its first column).
template <class Row>
class MasterDataTable : public AbstractMasterData {
  public:
    /// The row type's name in snake case ("StealMission" gives "steal_mission").
    static std::string tableName() { return Utility::ConvertCamelToSnake(Row::kTypeName); }
    /// The text resource the table is read from ("Master/steal/steal_mission").
    static std::string resourcePath() { return std::string(kMasterFolder) + tableName(); }

    /// Builds the table from `records` in order. A record that does not make a row, or whose
    /// key is already taken, throws engine::GameError naming the table and row; the table then
    /// keeps what it held before.
    void Build(const std::vector<CSVRecord>& records) {
        const std::string name = tableName();
        std::map<int32_t, Row> rows;
        std::map<int32_t, int> rowOfKey;
        for (size_t i = 0; i < records.size(); ++i) {
            const int rowNumber = static_cast<int>(i) + 1;
            MasterRowReader reader(name, rowNumber, records[i]);
            Row row = Row::Read(reader);
            const int32_t key = row.Key();
            auto [it, added] = rowOfKey.emplace(key, rowNumber);
            if (!added)
                reader.Fail("key " + std::to_string(key) + " is already used by row " +
                            std::to_string(it->second));
            rows.emplace(key, std::move(row));
        }
        _dictionary = std::move(rows);
        _preloaded = true;
    }

    /// True once built.
    bool preloaded() const { return _preloaded; }
    /// Key to row.
    const std::map<int32_t, Row>& dictionary() const { return _dictionary; }

  private:
    std::map<int32_t, Row> _dictionary;
    bool _preloaded = false;
};

}  // namespace HC
