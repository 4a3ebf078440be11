/*
 * Checks how JsonReader turns JSON into numbers, vectors, colours, strings and flags, and how it
 * words a refusal. The first test runs a table of bad documents through small read functions and
 * compares the complete AssetError text: file name, path of the value and what was expected. The
 * second reads one good document and covers the fallbacks for absent and null members. Because
 * messages are compared whole, a changed wording or limit in the reader breaks the table.
 */
#include "engine/core/json_reader.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/errors.h"

using namespace engine;

namespace {

// The message of the AssetError `read` throws, or "" when it throws none.
template <class F>
std::string ErrorOf(F&& read) {
    // Just AssetError becomes text. An exception of another type passes through and fails the test
    // on its own.
    try {
        read();
    } catch (const AssetError& e) {
        return e.what();
    }
    // Each message in the table has text, so a bad value that is accepted shows up as a mismatch.
    return "";
}

TEST(JsonReaderTest, BadValuesNameFilePathAndWhatWasExpected) {
    struct Case {
        const char* json;
        // Called for the error alone; what the reader returns is thrown away.
        std::function<void(const JsonReader&)> read;
        const char* message;
    };
    // Several numbers lie outside a type as well as a range. 1e39 fits a double but not a float,
    // which ends near 3.4e38. 9223372036854775808 is one more than a signed 64-bit integer holds,
    // and 18446744073709551615 would become -1 if converted to one. Ranges therefore have to be
    // checked before narrowing. A bad element is reported at its index, such as /a/v/2, but a
    // wrong length at the array itself, /a/v.
    const Case cases[] = {
        {R"({"x": 1e39})", [](const JsonReader& r) { r.Float("x", 0); },
         "f.json: /a/x: expected a number from -1e+06 to 1e+06"},
        {R"({"x": -1e300})", [](const JsonReader& r) { r.Float("x", 0); },
         "f.json: /a/x: expected a number from -1e+06 to 1e+06"},
        {R"({"x": -0.5})", [](const JsonReader& r) { r.Float("x", 0, kNonNegativeFloat); },
         "f.json: /a/x: expected a number from 0 to 1e+06"},
        {R"({"x": "3"})", [](const JsonReader& r) { r.Float("x", 0); },
         "f.json: /a/x: expected a number"},
        {R"({"n": 9223372036854775808})", [](const JsonReader& r) { r.Int("n", 0); },
         "f.json: /a/n: expected a whole number from -2147483648 to 2147483647"},
        {R"({"n": 18446744073709551615})", [](const JsonReader& r) { r.Int("n", 0, kCount); },
         "f.json: /a/n: expected a whole number from 0 to 4096"},
        {R"({"n": -1})", [](const JsonReader& r) { r.Int("n", 0, kCount); },
         "f.json: /a/n: expected a whole number from 0 to 4096"},
        {R"({"n": 2.5})", [](const JsonReader& r) { r.Int("n", 0); },
         "f.json: /a/n: expected a whole number"},
        {R"({"v": [1, 2]})", [](const JsonReader& r) { r["v"].Vec3(); },
         "f.json: /a/v: expected [x, y, z]"},
        {R"({"v": [1, 2, 1e39]})", [](const JsonReader& r) { r["v"].Vec3(kCoordinate); },
         "f.json: /a/v/2: expected a number from -10000 to 10000"},
        {R"({"v": [1, -2, 1]})", [](const JsonReader& r) { r["v"].Vec3(kScale); },
         "f.json: /a/v/1: expected a number from 0 to 1000"},
        {R"({"c": [1, 0, 2]})", [](const JsonReader& r) { r["c"].ColorValue(); },
         "f.json: /a/c/2: expected a number from 0 to 1"},
        {R"({"v": [1, 2]})", [](const JsonReader& r) { r.Vec3("v", {}); },
         "f.json: /a/v: expected [x, y, z]"},
        {R"({"v": [1, "2"]})", [](const JsonReader& r) { r.Vec2("v", {}); },
         "f.json: /a/v/1: expected a number"},
        {R"({"v": [0.5, 2e4, 0]})", [](const JsonReader& r) { r.Vec3("v", {}, kCoordinate); },
         "f.json: /a/v/1: expected a number from -10000 to 10000"},
        {R"({"c": [1, 0, 0, -1]})", [](const JsonReader& r) { r.ColorValue("c", {}); },
         "f.json: /a/c/3: expected a number from 0 to 1"},
        {R"({"c": [1, 0]})", [](const JsonReader& r) { r.ColorValue("c", {}); },
         "f.json: /a/c: expected [r, g, b(, a)]"},
        {R"({"c": {"r": 1}})", [](const JsonReader& r) { r.ColorValue("c", {}); },
         "f.json: /a/c: expected [r, g, b(, a)]"},
        {R"({"list": [1, 2, 3]})", [](const JsonReader& r) { r["list"].ArraySize(2); },
         "f.json: /a/list: expected at most 2 elements, found 3"},
        {R"({"s": 3})", [](const JsonReader& r) { r.String("s", ""); },
         "f.json: /a/s: expected a string"},
        {R"({"b": 1})", [](const JsonReader& r) { r.Bool("b", false); },
         "f.json: /a/b: expected true or false"},
        {R"({})", [](const JsonReader& r) { r["gone"]; }, "f.json: /a/gone: missing"},
        {R"([])", [](const JsonReader& r) { r.ExpectObject(); }, "f.json: /a: expected an object"},
    };
    for (const Case& c : cases) {
        const nlohmann::json j = nlohmann::json::parse(c.json);
        // "/a" is just the path that messages start from. The documents have no such member; their
        // keys are read from the top level.
        const JsonReader reader(j, "f.json", "/a");
        EXPECT_EQ(ErrorOf([&] { c.read(reader); }), c.message) << c.json;
    }
}

TEST(JsonReaderTest, GoodValuesAndFallbacks) {
    const nlohmann::json j = nlohmann::json::parse(
        R"({"f": 2.5, "i": -7, "big": 4096, "v": [1, 2, 3], "s": "hi", "b": true, "nothing": null,
            "w": [-1, 0.5], "rgb": [0.25, 0.5, 1], "rgba": [0, 1, 0, 0.5]})");
    const JsonReader r(j, "f.json");
    EXPECT_FLOAT_EQ(r.Float("f", 0), 2.5f);
    EXPECT_FLOAT_EQ(r.Float("absent", 9, kUnitInterval), 9.0f);  // a fallback is not checked
    // A null member counts as absent, not as a value of the wrong type, so the fallback is
    // returned.
    EXPECT_FLOAT_EQ(r.Float("nothing", 4), 4.0f);
    EXPECT_EQ(r.Int("i", 0), -7);
    // 4096 is the top of this range and still accepted: the bounds are inclusive.
    EXPECT_EQ(r.Int("big", 0, kCount), 4096);
    EXPECT_EQ(r["v"].Vec3(kCoordinate), Vector3(1, 2, 3));
    EXPECT_EQ(r.Vec3("v", {}, kCoordinate), Vector3(1, 2, 3));
    EXPECT_EQ(r.Vec3("nothing", Vector3(4, 5, 6)), Vector3(4, 5, 6));
    EXPECT_EQ(r.Vec2("w", {}), Vector2(-1, 0.5f));
    EXPECT_EQ(r.Vec2("absent", Vector2(7, 8)), Vector2(7, 8));
    // Three components are enough for a colour; alpha is then 1.
    EXPECT_EQ(r.ColorValue("rgb", {}), (Color{0.25f, 0.5f, 1, 1}));
    EXPECT_EQ(r.ColorValue("rgba", {}), (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(r["rgba"].ColorValue(), (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(r.ColorValue("absent", Color::black()), Color::black());
    EXPECT_EQ(r.String("s", ""), "hi");
    EXPECT_TRUE(r.Bool("b", false));
    EXPECT_EQ(r.Where(), "f.json: /");
    // An array index joins the path just as a key does, and the root above is a bare slash.
    EXPECT_EQ(r["v"][2].Where(), "f.json: /v/2");
}

}  // namespace
