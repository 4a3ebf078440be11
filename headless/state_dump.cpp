/*
 * Turns the battle at one frame into an ordered list of text lines (object, field, value), writes
 * and reads such dumps as tab-separated text, and finds the first line where two dumps part.
 * DumpState walks the actor lists through a Dumper, which appends to the dump it was given, and
 * puts the draw gauge last. The comparison goes by position, so the order in which lines are added
 * is part of the format. ReadStateDumps accepts the form that WriteStateDump produces, with
 * several frames one after another in a stream.
 */
#include "headless/state_dump.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <istream>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/object.h"
#include "engine/physics/rigidbody2d.h"
#include "game/drawing/draw_gauge.h"
#include "game/frame/main.h"
#include "game/soldiers/actor_status.h"
#include "game/soldiers/solider.h"
#include "game/soldiers/solider_manager.h"
#include "game/structures/burning.h"
#include "game/structures/burning_manager.h"
#include "game/structures/canon.h"
#include "game/structures/canon_manager.h"
#include "game/structures/castle.h"
#include "game/structures/castle_manager.h"
#include "game/structures/tent.h"
#include "game/structures/tent_manager.h"
#include "headless/battle_actors.h"

namespace inkfront::headless {

namespace {

std::string Number(float v) {
    // Nine significant digits tell any two different finite floats apart, so comparing the text is
    // as strict as comparing the values.
    return fmt::format("{:.9g}", v);
}

/// "Root/Child/Name", a name shared with k earlier siblings written "Name#k".
std::string PathOf(const engine::Transform* t) {
    // Built from the leaf upwards, each ancestor being put in front. The number counts only
    // earlier siblings of the same name: the third "A" under "Root" gives "Root/A#2", the first
    // plain "Root/A". Reordering siblings therefore changes paths. An object without a parent gets
    // no number.
    std::string path;
    for (; t; t = t->parent()) {
        const std::string& name = t->gameObject()->name();
        int earlier = 0;
        if (const engine::Transform* parent = t->parent()) {
            for (const engine::Transform* sibling : parent->children()) {
                if (sibling == t) break;
                if (sibling->gameObject()->name() == name) ++earlier;
            }
        }
        std::string part = earlier ? fmt::format("{}#{}", name, earlier) : name;
        path = path.empty() ? part : part + "/" + path;
    }
    return path;
}

/// The demangled name of the state's type: the same on every target with the Itanium ABI.
std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, which must go back through free and not delete. If
    // demangling fails, the raw type name is used instead.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? name.get() : type.name();
}

class Dumper {
  public:
    // Keeps a reference, so the dump must outlive the Dumper.
    explicit Dumper(StateDump& dump) : _dump(dump) {}

    void Add(const std::string& object, const char* field, std::string value) {
        _dump.lines.push_back({object, field, std::move(value)});
    }
    void Add(const HC::IActorBase& actor, const HC::Solider* solider) {
        const engine::Transform* view = actor.viewTransform();
        const std::string path = PathOf(view);
        Add(path, "battlefield", actor.isBattleField() ? "1" : "0");
        const engine::Vector3 p = view->position();
        Add(path, "position", Number(p.x) + " " + Number(p.y) + " " + Number(p.z));
        const engine::Quaternion q = view->rotation();
        Add(path, "rotation",
            Number(q.x) + " " + Number(q.y) + " " + Number(q.z) + " " + Number(q.w));
        // The body may sit on the view's object or on a parent; without one there is no velocity
        // line, so actors can differ in their number of lines.
        if (auto* body = view->gameObject()->GetComponentInParent<engine::Rigidbody2D>()) {
            const engine::Vector2 v = body->velocity();
            Add(path, "velocity", Number(v.x) + " " + Number(v.y));
        }
        Add(path, "hp", Number(actor.actorStatus()->hp()));
        // Null for actors that are not soldiers, which then get no state line.
        if (solider) {
            const auto* state = solider->currentState();
            Add(path, "state", state ? TypeName(typeid(*state)) : "none");
        }
    }
    template <class T>
    void AddAll(const std::vector<T*>& actors) {
        for (const T* a : actors) {
            if constexpr (std::is_same_v<T, HC::Solider>)
                Add(*a, a);
            else
                Add(*a, nullptr);
        }
    }

  private:
    StateDump& _dump;
};

}  // namespace

StateDump DumpState(const HC::Main& main, int frame) {
    StateDump dump;
    dump.frame = frame;
    Dumper d(dump);
    ForEachActorList(main, [&](const auto& actors) { d.AddAll(actors); });
    d.Add("gauge", "value", Number(main.ownDrawGauge()->curDrawGaugeValue()));
    return dump;
}

void WriteStateDump(std::ostream& out, const StateDump& dump) {
    out << "frame " << dump.frame << "\n";
    for (const DumpLine& l : dump.lines)
        out << l.object << '\t' << l.field << '\t' << l.value << '\n';
}

std::vector<StateDump> ReadStateDumps(std::istream& in, const std::string& source) {
    std::vector<StateDump> dumps;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        auto fail = [&](const std::string& what) {
            throw std::runtime_error(fmt::format("{}:{}: {}", source, number, what));
        };
        if (text.rfind("frame ", 0) == 0) {
            StateDump dump;
            size_t used = 0;
            try {
                // stoi throws on a missing or oversized number but stops quietly at trailing text,
                // so `used` is checked below: "frame 12x" parses 2 of 3 characters and is refused.
                dump.frame = std::stoi(text.substr(6), &used);
            } catch (const std::exception&) {
                fail("expected \"frame N\"");
            }
            if (used != text.size() - 6 || dump.frame < 0) fail("expected \"frame N\"");
            // Strictly increasing, so a repeated frame number is refused too.
            if (!dumps.empty() && dump.frame <= dumps.back().frame) fail("frames must increase");
            dumps.push_back(std::move(dump));
            continue;
        }
        const size_t tab1 = text.find('\t');
        // A missing first tab carries over as npos, so one check covers both tabs. Further tabs
        // stay in the value.
        const size_t tab2 = tab1 == std::string::npos ? tab1 : text.find('\t', tab1 + 1);
        if (tab2 == std::string::npos) fail("expected \"object<TAB>field<TAB>value\"");
        if (dumps.empty()) fail("a field before the first \"frame N\"");
        dumps.back().lines.push_back(
            {text.substr(0, tab1), text.substr(tab1 + 1, tab2 - tab1 - 1), text.substr(tab2 + 1)});
    }
    if (dumps.empty()) throw std::runtime_error(source + ": no \"frame N\" in it");
    return dumps;
}

std::optional<DumpDifference> FirstDifference(const StateDump& expected, const StateDump& actual) {
    // Runs to the longer dump, so surplus lines on either side count as a difference. The frame
    // numbers are not compared.
    const size_t n = std::max(expected.lines.size(), actual.lines.size());
    for (size_t i = 0; i < n; ++i) {
        const DumpLine* e = i < expected.lines.size() ? &expected.lines[i] : nullptr;
        const DumpLine* a = i < actual.lines.size() ? &actual.lines[i] : nullptr;
        if (e && a && *e == *a) continue;
        const DumpLine& named = e ? *e : *a;
        // Another object or field in this place: the objects themselves differ.
        if (e && a && (e->object != a->object || e->field != a->field))
            return DumpDifference{e->object, "object", e->object + " " + e->field,
                                  a->object + " " + a->field};
        // Same object and field with different values, or a line only one side has; the absent
        // side's value is left empty. With hp "100" expected and "95" found, the result holds the
        // path, "hp", "100" and "95".
        return DumpDifference{named.object, named.field, e ? e->value : "", a ? a->value : ""};
    }
    return std::nullopt;
}

}  // namespace inkfront::headless
