// engine::FromChars reads numbers as std::from_chars does, on every target: the desktop build
// takes the C++ library's, the WebAssembly build (whose library has none for floating point)
// its own, and both run this table.
#include "engine/core/from_chars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct Case {
    std::string text;
    std::errc error;
    size_t read;   // characters taken
    double value;  // when read without error; the value left alone otherwise (-7)
};

const Case kCases[] = {
    {"1.5", std::errc(), 3, 1.5},
    {"-2.25e3", std::errc(), 7, -2250},
    {".5", std::errc(), 2, 0.5},
    {"5.", std::errc(), 2, 5},
    {"1.5abc", std::errc(), 3, 1.5},
    {"1e", std::errc(), 1, 1},
    {"1e+5", std::errc(), 4, 1e5},
    {"0x10", std::errc(), 1, 0},
    {"inf", std::errc(), 3, std::numeric_limits<double>::infinity()},
    {"-infinity", std::errc(), 9, -std::numeric_limits<double>::infinity()},
    {"+1", std::errc::invalid_argument, 0, -7},
    {" 1", std::errc::invalid_argument, 0, -7},
    {"\t1", std::errc::invalid_argument, 0, -7},
    {"-", std::errc::invalid_argument, 0, -7},
    {"", std::errc::invalid_argument, 0, -7},
    {"abc", std::errc::invalid_argument, 0, -7},
    {"1e999", std::errc::result_out_of_range, 5, -7},
};

TEST(FromChars, ReadsWhatTheStandardOneReads) {
    for (const Case& c : kCases) {
        const char* first = c.text.data();
        double d = -7;
        auto [end, error] = engine::FromChars(first, first + c.text.size(), d);
        EXPECT_EQ(error, c.error) << "\"" << c.text << "\"";
        EXPECT_EQ(static_cast<size_t>(end - first), c.read) << "\"" << c.text << "\"";
        EXPECT_EQ(d, c.value) << "\"" << c.text << "\"";
    }
}

TEST(FromChars, FloatsRoundOnceAndOverflowAsFloats) {
    const std::string text = "0.1";
    float f = 0;
    auto [end, error] = engine::FromChars(text.data(), text.data() + text.size(), f);
    EXPECT_EQ(error, std::errc());
    EXPECT_EQ(end, text.data() + text.size());
    EXPECT_EQ(f, 0.1f);
    const std::string big = "3.5e38";  // fits a double, not a float
    f = -7;
    auto [bigEnd, bigError] = engine::FromChars(big.data(), big.data() + big.size(), f);
    EXPECT_EQ(bigError, std::errc::result_out_of_range);
    EXPECT_EQ(bigEnd, big.data() + big.size());
    EXPECT_EQ(f, -7);
    const std::string nan = "nan";
    auto [nanEnd, nanError] = engine::FromChars(nan.data(), nan.data() + nan.size(), f);
    EXPECT_EQ(nanError, std::errc());
    EXPECT_TRUE(std::isnan(f));
}

}  // namespace
