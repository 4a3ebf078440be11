/*
 * Turns the text columns of one CSV record into typed values. Int and String both fetch through
 * Field, which checks the index, and failures go through Fail, which adds the table and row to the
 * message.
 */
#include "app/master/master_row_reader.h"

#include <charconv>

#include "engine/core/errors.h"

namespace HC {

const std::string& MasterRowReader::Field(size_t index, std::string_view column) const {
    // Only a row that is too short fails; extra columns are ignored.
    if (index >= _record.size())
        Fail("column " + std::string(column) + " is missing (the row has " +
             std::to_string(_record.size()) + " fields)");
    return _record[index];
}

int32_t MasterRowReader::Int(size_t index, std::string_view column) const {
    const std::string& text = Field(index, column);
    // An optional sign, then decimal digits only.
    std::string_view digits = text;
    // from_chars takes a minus but no plus, so a plus is removed first. The second test keeps
    // "+-5" from being read as -5.
    if (digits.starts_with('+') && !digits.substr(1).starts_with('-')) digits.remove_prefix(1);
    int32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops at the first character that is not a digit, so the end check is what
    // rejects "12a".
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size())
        Fail("column " + std::string(column) + ": \"" + text + "\" is not a 32-bit integer");
    return value;
}

const std::string& MasterRowReader::String(size_t index, std::string_view column) const {
    return Field(index, column);
}

void MasterRowReader::Fail(std::string_view message) const {
    throw engine::GameError("master table " + std::string(_tableName) + ", row " +
                            std::to_string(_rowNumber) + ": " + std::string(message));
}

}  // namespace HC
