/// Text helpers of the game's utility class for the master data: the CSV reader and the
/// camel-case to snake-case conversion of table names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace HC {

/// One CSV line: its fields in order.
using CSVRecord = std::vector<std::string>;

namespace Utility {

/// The message of every malformed CSV text.
inline constexpr std::string_view kInvalidCSV = "不正なCSV";

/// Reads CSV text into records. Quoted fields may hold commas, line breaks and doubled quotes
/// (each pair comes out as one quote); unquoted fields lose leading and trailing blanks; blank
/// lines are skipped; with `removeTitle` the first non-blank line is dropped. Leading byte-order
/// marks are skipped. Throws engine::GameError(kInvalidCSV) for a character after a closing
/// quote, a quote inside an unquoted field or an unclosed quote; never returns a partial result.
std::vector<CSVRecord> ConvertCSV(std::string_view csvText, bool removeTitle);

/// Inserts "_" between a lower-case letter or digit and a following upper-case letter, then
/// lower-cases everything: "StealStageExplantion" gives "steal_stage_explantion".
std::string ConvertCamelToSnake(std::string_view camel);

}  // namespace Utility
}  // namespace HC
