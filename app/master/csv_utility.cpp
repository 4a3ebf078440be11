/*
 * Scans CSV text one character at a time with a small state machine, and turns camel-case names
 * into snake case. Step hands each character to a handler that acts on the current state; _start
 * and _end mark the field within the source text, and FinishField copies that span into the
 * current record. FinishRecord moves the record to the result, or drops it when it is the title.
 * Finish settles what the text leaves open at its end, so it has to run after the last character.
 */
#include "app/master/csv_utility.h"

#include <cctype>

#include "app/master/csv_parser_state.h"
#include "engine/core/errors.h"

namespace HC::Utility {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// One scan over the text; the state of the reader between characters.
class CSVReader {
  public:
    CSVReader(std::string_view text, bool removeTitle) : _text(text), _removeTitle(removeTitle) {}

    std::vector<CSVRecord> Read() {
        // A handler may move _index on to the second character of a pair (CR LF or a doubled
        // quote); the loop's own increment then steps past both.
        for (_index = 0; _index < _text.size(); ++_index) Step(_text[_index]);
        Finish();
        return std::move(_records);
    }

  private:
    [[noreturn]] static void Invalid() { throw engine::GameError(std::string(kInvalidCSV)); }

    bool NextIs(char c) const { return _index + 1 < _text.size() && _text[_index + 1] == c; }

    void Step(char c) {
        switch (c) {
            case '\t':
            case ' ':
                // Blanks outside quotes never move the end: unquoted fields are trimmed.
                if (_state == CSVParserState::Quote) _end = _index;
                // Leading blanks leave the state at BeginField, so they may also stand before an
                // opening quote. For two blanks, "a b" and two more blanks, _start is 2 and _end
                // stops at 4, which gives "a b".
                return;
            case '\r':
            case '\n':
                LineBreak(c == '\r' && NextIs('\n'));
                return;
            case '"':
                Quote();
                return;
            case ',':
                Comma();
                return;
            default:
                Other();
                return;
        }
    }

    void LineBreak(bool crlf) {
        // Inside quotes the line break belongs to the field, so for CR LF the end has to cover
        // both characters.
        size_t last = crlf ? _index + 1 : _index;
        switch (_state) {
            case CSVParserState::Quote:
                _end = last;
                break;
            case CSVParserState::BeginField:
                // A line that ended after a comma gets its empty last field; a blank line is
                // skipped and the title is still to come.
                if (!_record.empty()) {
                    _record.emplace_back();
                    FinishRecord();
                }
                break;
            case CSVParserState::Plain:
            case CSVParserState::EndField:
                FinishField();
                FinishRecord();
                break;
        }
        _index = last;
    }

    void Quote() {
        switch (_state) {
            case CSVParserState::BeginField:
                _state = CSVParserState::Quote;
                _start = _index + 1;
                _end = _index;  // empty until content arrives
                break;
            case CSVParserState::Quote:
                // Looking ahead tells a doubled quote from a closing one. The field is one
                // unbroken slice of the text, so both quotes stay in it and the flag tells
                // FinishField to reduce them.
                if (NextIs('"')) {
                    ++_index;
                    _end = _index;
                    _doubledQuotes = true;
                } else {
                    _state = CSVParserState::EndField;
                }
                break;
            case CSVParserState::Plain:
            case CSVParserState::EndField:
                Invalid();
        }
    }

    void Comma() {
        switch (_state) {
            case CSVParserState::BeginField:
                // A comma with no field before it stands for an empty field: "a,,b" gives "a", ""
                // and "b".
                _record.emplace_back();
                break;
            case CSVParserState::Plain:
            case CSVParserState::EndField:
                FinishField();
                _state = CSVParserState::BeginField;
                break;
            case CSVParserState::Quote:
                _end = _index;
                break;
        }
    }

    void Other() {
        switch (_state) {
            case CSVParserState::BeginField:
                _state = CSVParserState::Plain;
                _start = _end = _index;
                break;
            case CSVParserState::Plain:
            case CSVParserState::Quote:
                _end = _index;
                break;
            case CSVParserState::EndField:
                Invalid();
        }
    }

    void Finish() {
        switch (_state) {
            case CSVParserState::BeginField:
                // Text that ended with a line break has an empty record here and adds nothing. If
                // _removeTitle is still set, no record has been finished yet, so the open line is
                // the title and is dropped.
                if (!_record.empty() && !_removeTitle) {
                    _record.emplace_back();
                    _records.push_back(std::move(_record));
                }
                break;
            case CSVParserState::Plain:
            case CSVParserState::EndField:
                if (!_removeTitle) {
                    FinishField();
                    _records.push_back(std::move(_record));
                }
                break;
            case CSVParserState::Quote:
                Invalid();
        }
    }

    void FinishField() {
        std::string field;
        // The end is inclusive: characters 5 and 6 give a length of 6 + 1 - 5 = 2. For "" at index
        // 0 the start is 1 and the end 0, so the field stays empty.
        if (_end + 1 > _start) field.assign(_text.substr(_start, _end + 1 - _start));
        if (_doubledQuotes) {
            std::string single;
            single.reserve(field.size());
            for (size_t i = 0; i < field.size(); ++i) {
                single.push_back(field[i]);
                // Skipping the second quote of each pair keeps it from starting another pair, so
                // four quotes in a row come out as two.
                if (field[i] == '"' && i + 1 < field.size() && field[i + 1] == '"') ++i;
            }
            field = std::move(single);
        }
        _record.push_back(std::move(field));
        _doubledQuotes = false;
    }

    void FinishRecord() {
        if (!_removeTitle) _records.push_back(std::move(_record));
        // A moved-from vector has no promised content, and a dropped title still holds its fields;
        // clearing covers both cases.
        _record.clear();
        _removeTitle = false;
        _state = CSVParserState::BeginField;
    }

    std::string_view _text;
    bool _removeTitle;
    size_t _index = 0;
    CSVParserState _state = CSVParserState::BeginField;
    // Indices into _text, meaningful only once a field has begun; in BeginField they may still
    // describe the previous one.
    size_t _start = 0;
    size_t _end = 0;  // inclusive; _end + 1 == _start for an empty field
    bool _doubledQuotes = false;
    CSVRecord _record;
    std::vector<CSVRecord> _records;
};

}  // namespace

std::vector<CSVRecord> ConvertCSV(std::string_view csvText, bool removeTitle) {
    while (csvText.starts_with(kByteOrderMark)) csvText.remove_prefix(kByteOrderMark.size());
    if (csvText.empty()) return {};
    return CSVReader(csvText, removeTitle).Read();
}

std::string ConvertCamelToSnake(std::string_view camel) {
    auto isLowerOrDigit = [](char c) {
        // The character functions are undefined for negative values, hence the casts to unsigned
        // char.
        return std::islower(static_cast<unsigned char>(c)) ||
               std::isdigit(static_cast<unsigned char>(c));
    };
    std::string snake;
    snake.reserve(camel.size() + camel.size() / 2);
    for (size_t i = 0; i < camel.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(camel[i]);
        // The test reads the original text, so a run of capitals is not split: "UIText" gives
        // "uitext", while "Stage2Map" gives "stage2_map".
        if (i > 0 && std::isupper(c) && isLowerOrDigit(camel[i - 1])) snake.push_back('_');
        snake.push_back(static_cast<char>(std::tolower(c)));
    }
    return snake;
}

}  // namespace HC::Utility
