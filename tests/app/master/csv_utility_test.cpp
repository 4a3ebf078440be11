/*
 * Fixes the rules of the CSV reader and of the conversion from camel case to snake case, with one
 * table of cases for each. Each CSV case runs as its own test and gives either the exact records
 * or no value, which means that the text must be rejected. The reader needs no engine, so the
 * cases call it directly.
 */
#include "app/master/csv_utility.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/errors.h"

namespace HC {
namespace {

using Records = std::vector<CSVRecord>;

struct CsvCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::string text;
    bool removeTitle;
    std::optional<Records> expected;  // nullopt: the text is invalid
};

class ConvertCSVTest : public ::testing::TestWithParam<CsvCase> {};

// Every kind of invalid text must give the same exact message. An exception of another type is not
// caught here and fails the test.
TEST_P(ConvertCSVTest, GivesTheRecordsOrRejectsTheText) {
    const CsvCase& c = GetParam();
    if (c.expected) {
        EXPECT_EQ(Utility::ConvertCSV(c.text, c.removeTitle), *c.expected);
    } else {
        try {
            Utility::ConvertCSV(c.text, c.removeTitle);
            ADD_FAILURE() << "no error for " << c.name;
        } catch (const engine::GameError& e) {
            EXPECT_STREQ(e.what(), "不正なCSV");
        }
    }
}

const std::string kBom = "\xEF\xBB\xBF";

// Quotes are the least obvious part: in x,"""q""" the first quote opens the field, each doubled
// pair stands for one quote and the last one closes it, which leaves "q" with its quotes. A line
// of blanks gives no record, but a lone comma gives two empty fields. The title is the first line
// that is not blank, and it is parsed like the others, so an unclosed quote in it is still an
// error. One bad line rejects the whole text, good lines before it included.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertCSVTest,
    ::testing::Values(
        CsvCase{"Empty", "", false, Records{}}, CsvCase{"OnlyMarks", kBom + kBom, false, Records{}},
        CsvCase{"MarksSkipped", kBom + kBom + "a,b", false, Records{{"a", "b"}}},
        CsvCase{"BlanksTrimmed", "a, b ,c", false, Records{{"a", "b", "c"}}},
        CsvCase{"InnerBlankKept", " x y ,\tz\t", false, Records{{"x y", "z"}}},
        CsvCase{"QuotedComma", "\"a,b\",c", false, Records{{"a,b", "c"}}},
        CsvCase{"QuotedBreaks", "\"l1\nl2\",\"r1\r\nr2\"\nn", false,
                Records{{"l1\nl2", "r1\r\nr2"}, {"n"}}},
        CsvCase{"QuotedBlanksKept", "\" a \" , b", false, Records{{" a ", "b"}}},
        CsvCase{"DoubledQuotes", "\"say \"\"hi\"\"\",x\n", false, Records{{"say \"hi\"", "x"}}},
        CsvCase{"DoubledQuotesInLastField", "x,\"\"\"q\"\"\"", false, Records{{"x", "\"q\""}}},
        CsvCase{"EmptyQuoted", "\"\",a", false, Records{{"", "a"}}},
        CsvCase{"TrailingComma", "a,b,\nc", false, Records{{"a", "b", ""}, {"c"}}},
        CsvCase{"TrailingCommaAtEnd", "a,", false, Records{{"a", ""}}},
        CsvCase{"LoneComma", ",\n", false, Records{{"", ""}}},
        CsvCase{"LeadingEmptyField", ",a", false, Records{{"", "a"}}},
        CsvCase{"CrLfAndLf", "a\r\nb\nc\r\n", false, Records{{"a"}, {"b"}, {"c"}}},
        CsvCase{"BlankLinesSkipped", "\n\na\n \n\r\nb\n\n", false, Records{{"a"}, {"b"}}},
        CsvCase{"TitleRemoved", "id,name\n1,x\n2,y", true, Records{{"1", "x"}, {"2", "y"}}},
        CsvCase{"TitleIsFirstNonBlankLine", "\n  \nid\n1", true, Records{{"1"}}},
        CsvCase{"OnlyTitle", "id,name", true, Records{}},
        CsvCase{"OnlyTitleWithBreak", "id,name\n", true, Records{}},
        CsvCase{"OnlyTitleEndingInComma", "id,", true, Records{}},
        CsvCase{"QuotedTitleRemoved", "\"a\"\n1", true, Records{{"1"}}},
        CsvCase{"TextAfterClosingQuote", "\"a\"b,c", false, std::nullopt},
        CsvCase{"QuoteInPlainField", "ab\"c\",d", false, std::nullopt},
        CsvCase{"UnclosedQuote", "a,\"bc\nd", false, std::nullopt},
        CsvCase{"UnclosedQuoteInTitle", "\"a", true, std::nullopt},
        CsvCase{"ErrorAfterGoodLines", "1,2\n3,4\n5,\"6\"x", false, std::nullopt}),
    [](const ::testing::TestParamInfo<CsvCase>& info) { return std::string(info.param.name); });

// Only the character before a capital decides. In aBC the B follows a lower-case letter and is
// split off, while the C follows a capital and is not, hence a_bc. A digit never starts a new
// word, but a capital after one does.
TEST(ConvertCamelToSnakeTest, SplitsBeforeUpperCaseAfterLowerOrDigit) {
    const std::pair<const char*, const char*> cases[] = {
        {"StealStageExplantion", "steal_stage_explantion"},
        {"StealMission", "steal_mission"},
        {"scoreRating1", "score_rating1"},
        {"Rating1Score", "rating1_score"},
        {"HTTPServer", "httpserver"},
        {"aBC", "a_bc"},
        {"", ""},
        {"already_snake", "already_snake"},
    };
    for (auto [camel, snake] : cases)
        EXPECT_EQ(Utility::ConvertCamelToSnake(camel), snake) << camel;
}

}  // namespace
}  // namespace HC
