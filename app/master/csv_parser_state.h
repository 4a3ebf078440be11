/// The states of the CSV reader: where the scan stands within the current field.
#pragma once

#include <cstdint>

namespace HC {

enum class CSVParserState : int32_t {
    BeginField = 0,  // before the first character of a field
    Plain = 1,       // inside an unquoted field
    Quote = 2,       // inside a quoted field
    EndField = 3,    // after the closing quote of a field
};

}  // namespace HC
