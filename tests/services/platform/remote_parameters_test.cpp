/*
 * Checks how TakeRemoteParameters turns a JSON document into typed values. With defaults, a value
 * is kept only if its key is known and it fits the type of its default; without them, plain values
 * are kept as they come. A refused value costs one warning and nothing else, while a text that is
 * no JSON object gives no result at all.
 */
#include "services/platform/remote_parameters.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace ThirdParty {
namespace {

TEST(RemoteParametersTest, EachValueIsKeptOnlyWhenItFitsItsDefault) {
    const ConfigDefaults defaults = {{"Count", int32_t{1}}, {"Big", int64_t{1}},
                                     {"Rate", 0.5f},        {"Precise", 0.25},
                                     {"On", false},         {"Name", std::string("a")}};
    struct Case {
        const char* body;
        BoxedValue expected;  // monostate: ignored
    };
    // The limits are tried one step beyond: 2147483648 is one more than an int32_t holds,
    // 9223372036854775808 one more than an int64_t. The default decides what is accepted, not how
    // it is stored: whole numbers are kept as int64_t and fractions as double, even for "Count"
    // and "Rate".
    const Case cases[] = {
        {R"({"Count": 7})", int64_t{7}},
        {R"({"Count": 2147483648})", {}},
        {R"({"Count": 1.5})", {}},
        {R"({"Big": 9223372036854775807})", int64_t{9223372036854775807}},
        {R"({"Big": 9223372036854775808})", {}},
        {R"({"Rate": 0.75})", 0.75},
        {R"({"Rate": 1e39})", {}},  // beyond a float
        {R"({"Precise": 1e39})", 1e39},
        {R"({"On": 1})", {}},
        {R"({"Name": 3})", {}},
        {R"({"Unknown": 3})", {}},
    };
    engine::LogCapture log;
    for (const Case& c : cases) {
        auto taken = TakeRemoteParameters(c.body, defaults);
        // A refused value still leaves a result, only an empty one.
        ASSERT_TRUE(taken.has_value()) << c.body;
        if (IsNone(c.expected)) {
            EXPECT_TRUE(taken->empty()) << c.body;
        } else {
            ASSERT_EQ(taken->size(), 1u) << c.body;
            EXPECT_EQ(taken->begin()->second, c.expected) << c.body;
        }
    }
    // The log spans the whole loop; 7 of the 11 cases expect their value to be ignored.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 7);  // one for each value ignored
}

TEST(RemoteParametersTest, WithoutDefaultsPlainValuesAreKeptAndTooLargeIntegersAreNot) {
    engine::LogCapture log;
    auto taken = TakeRemoteParameters(
        R"({"a": true, "b": -3, "c": 2.5, "d": "x", "e": 18446744073709551615, "f": [1]})", {});
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->at("a"), BoxedValue{true});
    EXPECT_EQ(taken->at("b"), BoxedValue{int64_t{-3}});
    EXPECT_EQ(taken->at("c"), BoxedValue{2.5});
    EXPECT_EQ(taken->at("d"), BoxedValue{std::string("x")});
    EXPECT_EQ(taken->count("e"), 0u);
    EXPECT_EQ(taken->count("f"), 0u);
    // One warning for "e", the largest uint64_t and too big for an int64_t, and one for "f", a
    // list.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
}

TEST(RemoteParametersTest, ADocumentThatIsNoObjectGivesNothing) {
    for (const char* body : {"", "[1, 2]", "{\"a\": ", "3"})
        EXPECT_FALSE(TakeRemoteParameters(body, {}).has_value()) << body;
}

}  // namespace
}  // namespace ThirdParty
