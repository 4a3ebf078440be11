/*
 * Checks and extracts values from a parsed JSON tree, turning a bad value into an AssetError that
 * says where it is. The helpers at the top test a bare value and return false instead of throwing;
 * number getters with and without a key share them, so both accept the same values. A getter with
 * a key looks the member up through Member, returns the fallback or the checked value, and for a
 * bad one builds a child reader whose own getter throws. Child readers refer to the same document
 * and extend the path by one step.
 */
#include "engine/core/json_reader.h"

#include <cmath>
#include <cstdio>

#include "engine/core/errors.h"
#include "engine/core/file_read.h"

namespace engine {

namespace {

std::string Number(double v) {
    char buf[32];
    // Six significant digits at most, so the text fits the buffer; a limit of one million reads
    // "1e+06".
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string RangeText(double min, double max) {
    return "from " + Number(min) + " to " + Number(max);
}

std::string IntRangeText(IntRange r) {
    return "from " + std::to_string(r.min) + " to " + std::to_string(r.max);
}

// JSON pointer escaping of one key ("~" -> "~0", "/" -> "~1").
std::string Escape(std::string_view key) {
    std::string out;
    // A single pass, so the added tildes are not escaped again: "a/b~c" becomes "a~1b~0c".
    for (char ch : key) {
        if (ch == '~')
            out += "~0";
        else if (ch == '/')
            out += "~1";
        else
            out += ch;
    }
    return out;
}

// The checks of Double and Integer on a bare value, so that a value that passes them is read
// without building the reader (and its path text) that a failure message needs.
bool NumberIn(const nlohmann::json& v, double min, double max, double& out) {
    if (!v.is_number()) return false;
    // Written before the range test, so callers may use it only when the result is true. Whole
    // numbers are accepted here too.
    out = v.get<double>();
    return std::isfinite(out) && out >= min && out <= max;
}

bool IntegerIn(const nlohmann::json& v, IntRange range, std::int64_t& out) {
    if (!v.is_number_integer()) return false;
    if (v.is_number_unsigned()) {
        const std::uint64_t u = v.get<std::uint64_t>();
        // Compared as unsigned before the cast: 18446744073709551615 would turn into -1 as a
        // signed value and pass a range that allows negatives. A negative maximum is refused
        // first, since casting it to unsigned would make it a huge limit.
        if (range.max < 0 || u > static_cast<std::uint64_t>(range.max)) return false;
        out = static_cast<std::int64_t>(u);
        return out >= range.min;
    }
    out = v.get<std::int64_t>();
    return out >= range.min && out <= range.max;
}

// Fills `out` from an array of exactly `n` numbers in range; false for anything else.
bool FloatsIn(const nlohmann::json& v, size_t n, FloatRange range, float* out) {
    if (!v.is_array() || v.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        double d;
        if (!NumberIn(v[i], range.min, range.max, d)) return false;
        // The limits are floats themselves, so rounding to float cannot carry an accepted value
        // outside them. After a failure the earlier elements are already written.
        out[i] = static_cast<float>(d);
    }
    return true;
}

// [r, g, b] or [r, g, b, a] of unit-interval numbers.
bool ColorIn(const nlohmann::json& v, Color& out) {
    float c[4] = {0, 0, 0, 1};
    // With three elements the alpha preset to 1 stays: [1, 0.5, 0] gives (1, 0.5, 0, 1). A value
    // that is not an array asks for 3 and is refused by FloatsIn.
    if (!FloatsIn(v, v.is_array() && v.size() == 4 ? 4 : 3, kUnitInterval, c)) return false;
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

}  // namespace

JsonReader::JsonReader(const nlohmann::json& json, std::string file, std::string path)
    : _json(json), _file(std::move(file)), _path(std::move(path)) {}

std::string JsonReader::Where() const {
    return _file + ": " + (_path.empty() ? "/" : _path);
}

std::string JsonReader::Where(std::string_view key) const {
    // The key is joined as given, without Escape, which lets a relative path of several steps
    // through.
    return _file + ": " + _path + "/" + std::string(key);
}

void JsonReader::Fail(std::string_view message) const {
    throw AssetError(Where() + ": " + std::string(message));
}

void JsonReader::Fail(std::string_view key, std::string_view message) const {
    throw AssetError(Where(key) + ": " + std::string(message));
}

const JsonReader& JsonReader::ExpectObject() const {
    if (!_json.is_object()) Fail("expected an object");
    return *this;
}

const nlohmann::json* JsonReader::Member(std::string_view key) const {
    if (!_json.is_object()) return nullptr;
    auto it = _json.find(key);
    if (it == _json.end() || it->is_null()) return nullptr;
    return &*it;
}

bool JsonReader::Has(std::string_view key) const {
    return Member(key) != nullptr;
}

JsonReader JsonReader::operator[](std::string_view key) const {
    ExpectObject();
    auto it = _json.find(key);
    // Only an absent key fails here. A null member yields a reader, and its typed getter then
    // reports the wrong type, whereas Member counts null as absent.
    if (it == _json.end()) Fail(key, "missing");
    return JsonReader(*it, _file, _path + "/" + Escape(key));
}

JsonReader JsonReader::operator[](std::size_t index) const {
    // The const element access of nlohmann::json does no bounds check of its own, so the index is
    // tested first. Index 2 of a two-element array reports "at least 3 elements".
    if (!_json.is_array() || index >= _json.size())
        Fail("expected an array of at least " + std::to_string(index + 1) + " elements");
    return JsonReader(_json[index], _file, _path + "/" + std::to_string(index));
}

std::size_t JsonReader::ArraySize(std::size_t maxCount) const {
    if (!_json.is_array()) Fail("expected an array");
    if (_json.size() > maxCount)
        Fail("expected at most " + std::to_string(maxCount) + " elements, found " +
             std::to_string(_json.size()));
    return _json.size();
}

std::string JsonReader::String() const {
    if (!_json.is_string()) Fail("expected a string");
    return _json.get<std::string>();
}

bool JsonReader::Bool() const {
    if (!_json.is_boolean()) Fail("expected true or false");
    return _json.get<bool>();
}

double JsonReader::Double(double min, double max) const {
    // A JSON number that does not fit a double is already inf here: range checks catch it.
    if (!_json.is_number()) Fail("expected a number");
    double v;
    if (!NumberIn(_json, min, max, v)) Fail("expected a number " + RangeText(min, max));
    return v;
}

float JsonReader::Float(FloatRange range) const {
    return static_cast<float>(Double(range.min, range.max));
}

std::int64_t JsonReader::Integer(IntRange range) const {
    // The parser stores 3.0 as a floating-point number, so it is refused even though its value is
    // whole.
    if (!_json.is_number_integer()) Fail("expected a whole number");
    std::int64_t v = 0;
    if (!IntegerIn(_json, range, v)) Fail("expected a whole number " + IntRangeText(range));
    return v;
}

std::uint64_t JsonReader::Unsigned() const {
    // The parser stores integers without a minus sign as unsigned, so this one test refuses both
    // -1 and 1.5.
    if (!_json.is_number_unsigned()) Fail("expected a whole number from 0");
    return _json.get<std::uint64_t>();
}

Vector2 JsonReader::Vec2(FloatRange range) const {
    if (float v[2]; FloatsIn(_json, 2, range, v)) return {v[0], v[1]};
    if (!_json.is_array() || _json.size() != 2) Fail("expected [x, y]");
    // Reached only when an element is bad, as the shape is right by now. The elements are read
    // left to right with the same check, so the first bad one throws with its own index in the
    // path.
    return {(*this)[0].Float(range), (*this)[1].Float(range)};
}

Vector3 JsonReader::Vec3(FloatRange range) const {
    if (float v[3]; FloatsIn(_json, 3, range, v)) return {v[0], v[1], v[2]};
    if (!_json.is_array() || _json.size() != 3) Fail("expected [x, y, z]");
    return {(*this)[0].Float(range), (*this)[1].Float(range), (*this)[2].Float(range)};
}

Color JsonReader::ColorValue() const {
    if (Color c; ColorIn(_json, c)) return c;
    if (!_json.is_array() || (_json.size() != 3 && _json.size() != 4))
        Fail("expected [r, g, b(, a)]");
    return {(*this)[0].Float(kUnitInterval), (*this)[1].Float(kUnitInterval),
            (*this)[2].Float(kUnitInterval),
            _json.size() == 4 ? (*this)[3].Float(kUnitInterval) : 1.0f};
}

// The keyed getters read a valid member directly; the member's reader, which names its path in
// the message, is made only to fail.
std::string JsonReader::String(std::string_view key, std::string_view fallback) const {
    const nlohmann::json* m = Member(key);
    if (!m) return std::string(fallback);
    if (m->is_string()) return m->get_ref<const std::string&>();
    // Member found a value that is not null, so this lookup succeeds and the typed getter throws.
    return (*this)[key].String();
}

bool JsonReader::Bool(std::string_view key, bool fallback) const {
    const nlohmann::json* m = Member(key);
    if (!m) return fallback;
    if (m->is_boolean()) return m->get<bool>();
    return (*this)[key].Bool();
}

float JsonReader::Float(std::string_view key, float fallback, FloatRange range) const {
    const nlohmann::json* m = Member(key);
    if (!m) return fallback;
    // The fallback above is returned unchecked, so it may lie outside the range.
    if (double v; NumberIn(*m, range.min, range.max, v)) return static_cast<float>(v);
    return (*this)[key].Float(range);
}

int JsonReader::Int(std::string_view key, int fallback, IntRange range) const {
    const nlohmann::json* m = Member(key);
    if (!m) return fallback;
    // The range must lie within int, as the default does, for this cast to keep the value.
    if (std::int64_t v; IntegerIn(*m, range, v)) return static_cast<int>(v);
    return (*this)[key].Int(range);
}

Vector2 JsonReader::Vec2(std::string_view key, Vector2 fallback, FloatRange range) const {
    const nlohmann::json* m = Member(key);
    if (!m) return fallback;
    if (float v[2]; FloatsIn(*m, 2, range, v)) return {v[0], v[1]};
    return (*this)[key].Vec2(range);
}

Vector3 JsonReader::Vec3(std::string_view key, Vector3 fallback, FloatRange range) const {
    const nlohmann::json* m = Member(key);
    if (!m) return fallback;
    if (float v[3]; FloatsIn(*m, 3, range, v)) return {v[0], v[1], v[2]};
    return (*this)[key].Vec3(range);
}

Color JsonReader::ColorValue(std::string_view key, Color fallback) const {
    const nlohmann::json* m = Member(key);
    if (!m) return fallback;
    if (Color c; ColorIn(*m, c)) return c;
    return (*this)[key].ColorValue();
}

nlohmann::json ReadJsonFile(const std::filesystem::path& file) {
    // Outside the try block, since its failures are already AssetErrors naming the file.
    const std::string text = ReadRegularFile(file);
    try {
        // The caller must keep the returned document in a variable while readers use it;
        // JsonReader's deleted constructor rejects a temporary at compile time.
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Also a number too large for a double (out_of_range), not only malformed text.
        throw AssetError(file.string() + ": not JSON: " + e.what());
    }
}

}  // namespace engine
