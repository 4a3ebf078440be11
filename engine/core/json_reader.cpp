#include "engine/core/json_reader.h"

#include <cmath>
#include <cstdio>

#include "engine/core/errors.h"
#include "engine/core/file_read.h"

namespace engine {

namespace {

std::string Number(double v) {
    char buf[32];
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

}  // namespace

JsonReader::JsonReader(const nlohmann::json& json, std::string file, std::string path)
    : _json(json), _file(std::move(file)), _path(std::move(path)) {}

std::string JsonReader::Where() const {
    return _file + ": " + (_path.empty() ? "/" : _path);
}

std::string JsonReader::Where(std::string_view key) const {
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
    if (it == _json.end()) Fail(key, "missing");
    return JsonReader(*it, _file, _path + "/" + Escape(key));
}

JsonReader JsonReader::operator[](std::size_t index) const {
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
    const double v = _json.get<double>();
    if (!std::isfinite(v) || v < min || v > max) Fail("expected a number " + RangeText(min, max));
    return v;
}

float JsonReader::Float(FloatRange range) const {
    return static_cast<float>(Double(range.min, range.max));
}

std::int64_t JsonReader::Integer(IntRange range) const {
    if (!_json.is_number_integer()) Fail("expected a whole number");
    bool inside;
    std::int64_t v = 0;
    if (_json.is_number_unsigned()) {
        const std::uint64_t u = _json.get<std::uint64_t>();
        inside = range.max >= 0 && u <= static_cast<std::uint64_t>(range.max);
        if (inside) v = static_cast<std::int64_t>(u);
        inside = inside && v >= range.min;
    } else {
        v = _json.get<std::int64_t>();
        inside = v >= range.min && v <= range.max;
    }
    if (!inside) Fail("expected a whole number " + IntRangeText(range));
    return v;
}

std::uint64_t JsonReader::Unsigned() const {
    if (!_json.is_number_unsigned()) Fail("expected a whole number from 0");
    return _json.get<std::uint64_t>();
}

Vector2 JsonReader::Vec2(FloatRange range) const {
    if (!_json.is_array() || _json.size() != 2) Fail("expected [x, y]");
    return {(*this)[0].Float(range), (*this)[1].Float(range)};
}

Vector3 JsonReader::Vec3(FloatRange range) const {
    if (!_json.is_array() || _json.size() != 3) Fail("expected [x, y, z]");
    return {(*this)[0].Float(range), (*this)[1].Float(range), (*this)[2].Float(range)};
}

Color JsonReader::ColorValue() const {
    if (!_json.is_array() || (_json.size() != 3 && _json.size() != 4))
        Fail("expected [r, g, b(, a)]");
    return {(*this)[0].Float(kUnitInterval), (*this)[1].Float(kUnitInterval),
            (*this)[2].Float(kUnitInterval),
            _json.size() == 4 ? (*this)[3].Float(kUnitInterval) : 1.0f};
}

std::string JsonReader::String(std::string_view key, std::string_view fallback) const {
    if (!Has(key)) return std::string(fallback);
    return (*this)[key].String();
}

bool JsonReader::Bool(std::string_view key, bool fallback) const {
    if (!Has(key)) return fallback;
    return (*this)[key].Bool();
}

float JsonReader::Float(std::string_view key, float fallback, FloatRange range) const {
    if (!Has(key)) return fallback;
    return (*this)[key].Float(range);
}

int JsonReader::Int(std::string_view key, int fallback, IntRange range) const {
    if (!Has(key)) return fallback;
    return (*this)[key].Int(range);
}

nlohmann::json ReadJsonFile(const std::filesystem::path& file) {
    const std::string text = ReadRegularFile(file);
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Also a number too large for a double (out_of_range), not only malformed text.
        throw AssetError(file.string() + ": not JSON: " + e.what());
    }
}

}  // namespace engine
