/// Reading values out of a JSON document with the one error format of every data file:
/// "file: /json/path: expected ...". Numbers are checked where they enter: floats are finite and
/// within the range the field allows, integers fit the field's range, sizes and counts are
/// non-negative and bounded so that what they size stays small in memory and time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/math/math.h"

namespace engine {

/// The closed range a float field accepts.
struct FloatRange {
    float min;
    float max;
};
/// The closed range an integer field accepts.
struct IntRange {
    std::int64_t min;
    std::int64_t max;
};

/// Any value the battle can compute with: far from float overflow even after products.
inline constexpr FloatRange kAnyFloat{-1e6f, 1e6f};
inline constexpr FloatRange kNonNegativeFloat{0.0f, 1e6f};
inline constexpr FloatRange kUnitInterval{0.0f, 1.0f};
/// Positions in a scene or template; the field is about 15 units long.
inline constexpr FloatRange kCoordinate{-1e4f, 1e4f};
/// Euler angles in degrees.
inline constexpr FloatRange kAngle{-3600.0f, 3600.0f};
/// Per-axis scale factors: never negative (a mirrored body breaks the colliders' shapes).
inline constexpr FloatRange kScale{0.0f, 1e3f};
inline constexpr IntRange kAnyInt{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
/// Counts of things that are allocated or looped over (pools, grid cells, vertices, entries).
inline constexpr IntRange kCount{0, 4096};

/// One value of a JSON document and where it is: the file and the JSON path. The reader keeps a
/// reference to the document, which must outlive it. Every failure throws AssetError.
class JsonReader {
  public:
    JsonReader(const nlohmann::json& json, std::string file, std::string path = "");
    JsonReader(nlohmann::json&&, std::string, std::string = "") = delete;

    const nlohmann::json& json() const { return _json; }
    const std::string& file() const { return _file; }
    /// The JSON path of this value ("" for the document).
    const std::string& path() const { return _path; }
    /// "file: /path" of this value, or of the value at `key` below it (a member name, or a
    /// relative path such as "points/2" written as it should read).
    std::string Where() const;
    std::string Where(std::string_view key) const;
    [[noreturn]] void Fail(std::string_view message) const;
    [[noreturn]] void Fail(std::string_view key, std::string_view message) const;

    /// Checks that this value is an object (else fails) and returns it.
    const JsonReader& ExpectObject() const;
    /// True when this is an object with `key` present and not null.
    bool Has(std::string_view key) const;
    /// The `key` member; fails when absent.
    JsonReader operator[](std::string_view key) const;
    /// Element `index` of this array.
    JsonReader operator[](std::size_t index) const;
    /// The size of this array; fails unless it is one with at most `maxCount` elements.
    std::size_t ArraySize(std::size_t maxCount = kCount.max) const;

    // This value, typed.
    std::string String() const;
    bool Bool() const;
    float Float(FloatRange range = kAnyFloat) const;
    double Double(double min, double max) const;
    std::int64_t Integer(IntRange range = kAnyInt) const;
    int Int(IntRange range = kAnyInt) const { return static_cast<int>(Integer(range)); }
    std::uint64_t Unsigned() const;
    Vector2 Vec2(FloatRange range = kAnyFloat) const;
    Vector3 Vec3(FloatRange range = kAnyFloat) const;
    /// [r, g, b] or [r, g, b, a], each from 0 to 1.
    Color ColorValue() const;

    // A member of this object, or `fallback` when it is absent or null.
    std::string String(std::string_view key, std::string_view fallback) const;
    bool Bool(std::string_view key, bool fallback) const;
    float Float(std::string_view key, float fallback, FloatRange range = kAnyFloat) const;
    int Int(std::string_view key, int fallback, IntRange range = kAnyInt) const;
    Vector2 Vec2(std::string_view key, Vector2 fallback, FloatRange range = kAnyFloat) const;
    Vector3 Vec3(std::string_view key, Vector3 fallback, FloatRange range = kAnyFloat) const;
    Color ColorValue(std::string_view key, Color fallback) const;
    /// The member `key` of this object; nothing when this is not an object or the member is
    /// missing or null.
    const nlohmann::json* Member(std::string_view key) const;

  private:
    const nlohmann::json& _json;
    std::string _file;
    std::string _path;
};

/// Reads and parses a JSON file of at most kMaxDataFileBytes that is a regular file; throws
/// AssetError("file: message") on failure.
nlohmann::json ReadJsonFile(const std::filesystem::path& file);

}  // namespace engine
