/*
 * Runs tables of boxed values through the free functions ToText, ConvertTo and ToInt and compares
 * the text, bool, int and float that come out. Neither an engine nor a store takes part.
 */
#include "services/config/boxed_value.h"

#include <gtest/gtest.h>

namespace {

using namespace ThirdParty;

TEST(BoxedValueTest, TextOfEachKind) {
    struct Row {
        BoxedValue value;
        const char* text;
    };
    // 0.2f has to print as 0.2, without the extra digits it shows when widened to double
    // (0.20000000298), and 15.0f prints with no decimal point.
    for (const Row& row :
         {Row{BoxedValue{}, ""}, Row{true, "True"}, Row{false, "False"}, Row{int32_t{-15}, "-15"},
          Row{int64_t{1} << 40, "1099511627776"}, Row{0.2f, "0.2"}, Row{15.0f, "15"},
          Row{2.25, "2.25"}, Row{std::string("19:00"), "19:00"}})
        EXPECT_EQ(ToText(row.value), row.text);
}

TEST(BoxedValueTest, GeneralConversions) {
    struct Row {
        BoxedValue value;
        bool asBool;
        int32_t asInt;
        float asFloat;
    };
    for (const Row& row : {
             // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. Text is read as a
             // number with the blanks around it ignored, so " 1.5 " becomes 2.
             Row{BoxedValue{}, false, 0, 0.0f},
             Row{true, true, 1, 1.0f},
             Row{int32_t{2}, true, 2, 2.0f},
             Row{int64_t{-3}, true, -3, -3.0f},
             Row{2.5f, true, 3, 2.5f},
             Row{-2.5, true, -3, -2.5f},
             Row{std::string("42"), true, 42, 42.0f},
             Row{std::string(" 1.5 "), true, 2, 1.5f},
             Row{std::string("True"), true, 1, 1.0f},
             Row{std::string("false"), false, 0, 0.0f},
             Row{std::string("abc"), false, 0, 0.0f},
             Row{std::string("0"), false, 0, 0.0f},
         }) {
        SCOPED_TRACE(ToText(row.value));
        EXPECT_EQ(ConvertTo<bool>(row.value), row.asBool);
        EXPECT_EQ(ConvertTo<int32_t>(row.value), row.asInt);
        EXPECT_FLOAT_EQ(ConvertTo<float>(row.value), row.asFloat);
    }
}

TEST(BoxedValueTest, IntegersSaturateInsteadOfWrapping) {
    // 1e12 lies above 2147483647 and is clamped to it.
    EXPECT_EQ(ToInt(1e12), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(ToInt(std::string("-99999999999")), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(ToInt(int64_t{(1LL << 32) + 5}), 5);  // 64-bit integers are cut, as stored
}

}  // namespace
