/// A text picture of the battle at one frame of play, which two builds write alike and compare
/// to find where they part: what the battle hash covers and more, one line a field,
///   frame <frames of play done>
///   <object path>\t<field>\t<value>
/// for every soldier (own, enemy, pooled), cannon, fire, tent and castle in the hash's order
/// (fields: battlefield, position, rotation, velocity, hp, and a soldier's state), then the draw
/// gauge ("gauge"). An object path is its scene path, "Root/Child/Name", with "#k" after a name
/// that k earlier siblings share. Floats are written with 9 significant digits: read back as
/// the same float.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace HC {
class Main;
}

namespace inkfront::headless {

struct DumpLine {
    std::string object;
    std::string field;
    std::string value;
    bool operator==(const DumpLine&) const = default;
};

struct StateDump {
    int frame = 0;
    std::vector<DumpLine> lines;
};

StateDump DumpState(const HC::Main& main, int frame);
void WriteStateDump(std::ostream& out, const StateDump& dump);
/// Every dump in a file written by WriteStateDump, in order. Throws std::runtime_error naming
/// `source` and the line when the text is not such a file.
std::vector<StateDump> ReadStateDumps(std::istream& in, const std::string& source);

/// Where two dumps of one frame first differ: the object and field, and both values (empty
/// where one side has no such line).
struct DumpDifference {
    std::string object, field, expected, actual;
};
std::optional<DumpDifference> FirstDifference(const StateDump& expected, const StateDump& actual);

}  // namespace inkfront::headless
