/*
 * Builds command lines for headless level runs, plays them in child processes from a pool of
 * threads, and reduces the outcomes to summary rows printed as a table, CSV or JSON lines. Data
 * flows one way: a run becomes arguments, the child's printed JSON becomes a result or a failure
 * text, and outcomes that share stage, skill and sweep point fold into one row. The JSON writer
 * and reader for a result must stay in step, since one process writes what another reads. Threads
 * exist only while the runs are played; parsing, grouping and formatting keep no state between
 * calls.
 */
#include "headless/balance.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <tuple>

#include "headless/child_process.h"
#include "headless/replay.h"

namespace inkfront::headless {

namespace {

// Takes its own copy because sorting reorders the values. An even count averages the two middle
// ones, and dividing by 2.0 keeps the half: {3, 4} gives 3.5. No values give 0, which is what a
// row with only failed runs shows.
double Median(std::vector<int> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

/// "SoliderHp=150 CanonHp=2".
std::string SweepText(const SweepPoint& point) {
    // A separator goes in only once something has been written, so an empty sweep point yields an
    // empty text, which SeriesLabel relies on.
    std::string out;
    for (const auto& [key, value] : point) out += (out.empty() ? "" : " ") + key + "=" + value;
    return out;
}

}  // namespace

// A positive creative number takes precedence over the stage, the same rule SimArguments and
// Summarize apply.
std::string BalanceRow::label() const {
    return creative > 0 ? "creative " + std::to_string(creative) : "stage " + std::to_string(stage);
}

// Reads the parts between commas in the order written and keeps duplicates: "3,1-2,3" gives 3, 1,
// 2, 3. Both error lambdas always throw, so the code after a call to them runs only for good
// input.
std::vector<int> ParseNumberList(const std::string& text) {
    std::vector<int> out;
    std::stringstream parts(text);
    std::string part;
    auto bad = [&] {
        throw std::invalid_argument("expected numbers such as 1-11 or 1,3,5-7, got \"" + text +
                                    "\"");
    };
    auto tooMany = [&] {
        throw std::invalid_argument("\"" + text + "\" holds more than " +
                                    std::to_string(kMaxListNumbers) + " numbers");
    };
    // Nine digits at most keep std::stoi within int (999999999 fits), and the digits-only test
    // rules out signs and spaces, so std::stoi itself cannot throw here.
    auto number = [&](const std::string& s) {
        if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string::npos)
            bad();
        int v = std::stoi(s);
        if (v < 1) bad();
        return v;
    };
    while (std::getline(parts, part, ',')) {
        auto dash = part.find('-');
        if (dash == std::string::npos) {
            // Equality is enough: no step lets the list grow past the limit. That also keeps the
            // subtraction in the range check below from wrapping around.
            if (out.size() == kMaxListNumbers) tooMany();
            out.push_back(number(part));
            continue;
        }
        // Splits at the first dash only. "-5" leaves an empty first half and "1-2-3" leaves "2-3"
        // as the second, and both are rejected by the digit test.
        int from = number(part.substr(0, dash)), to = number(part.substr(dash + 1));
        if (to < from) bad();
        // Counted before anything is made of the range.
        if (static_cast<size_t>(to - from) + 1 > kMaxListNumbers - out.size()) tooMany();
        for (int v = from; v <= to; ++v) out.push_back(v);
    }
    // Empty text ends the loop before its first pass, so it is caught here.
    if (out.empty()) bad();
    return out;
}

// A default run of stage 3 with seed 7 becomes: sim --stage 3 --policy bot --seed 7 --max-frames
// 72000 --json --skill expert. The --json flag must stay, because RunBalance hands the child's
// output to ParseSimResult.
std::vector<std::string> SimArguments(const BalanceRun& run, const BalanceOptions& options) {
    std::vector<std::string> args{"sim"};
    if (run.creative > 0)
        args.insert(args.end(), {"--creative", std::to_string(run.creative)});
    else
        args.insert(args.end(), {"--stage", std::to_string(run.stage)});
    args.insert(args.end(), {"--policy", options.policy, "--seed", std::to_string(run.seed),
                             "--max-frames", std::to_string(options.maxFrames), "--json"});
    if (options.policy == "bot" && !run.skill.empty())
        args.insert(args.end(), {"--skill", run.skill});
    for (const std::string& p : options.prefs) args.insert(args.end(), {"--pref", p});
    for (const auto& [key, value] : run.sweep)
        args.insert(args.end(), {"--pref", key + "=" + value});
    if (!options.dataDir.empty()) args.insert(args.end(), {"--data-dir", options.dataDir});
    return args;
}

// A key renamed or dropped here must change in LevelResultFromJson too, which requires every one
// of them. The state hash travels as text, not as a JSON number.
nlohmann::json LevelResultJson(const LevelResult& r) {
    return {{"stage", r.stage},
            {"level", r.level},
            {"result", r.result},
            {"frames", r.frames},
            {"own_placed", r.ownPlaced},
            {"own_lost", r.ownLost},
            {"enemy_lost", r.enemyLost},
            {"own_castle_hp", r.ownCastleHp},
            {"enemy_castle_hp", r.enemyCastleHp},
            {"gauge_spent", r.gaugeSpent},
            {"tents", r.tents},
            {"tents_unspawned", r.tentsUnspawned},
            {"state_hash", HashText(r.stateHash)},
            {"errors", r.errors}};
}

LevelResult ParseSimResult(const std::string& jsonLine) {
    // The false argument turns parse exceptions off, so bad text comes back as a discarded value.
    // The whole text must be a single JSON value; extra output before or after it fails the parse.
    nlohmann::json j = nlohmann::json::parse(jsonLine, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("result"))
        throw std::runtime_error("not a result line: " + jsonLine.substr(0, 200));
    return LevelResultFromJson(j);
}

// Each field is read with at(), so a missing key or a wrong type throws inside the try block and
// leaves as std::runtime_error. Unknown extra keys are ignored.
LevelResult LevelResultFromJson(const nlohmann::json& j) {
    try {
        LevelResult r;
        r.stage = j.at("stage").get<int>();
        r.level = j.at("level").get<int>();
        r.result = j.at("result").get<std::string>();
        r.frames = j.at("frames").get<int>();
        r.ownPlaced = j.at("own_placed").get<int>();
        r.ownLost = j.at("own_lost").get<int>();
        r.enemyLost = j.at("enemy_lost").get<int>();
        r.ownCastleHp = j.at("own_castle_hp").get<float>();
        r.enemyCastleHp = j.at("enemy_castle_hp").get<float>();
        r.gaugeSpent = j.at("gauge_spent").get<float>();
        r.tents = j.at("tents").get<int>();
        r.tentsUnspawned = j.at("tents_unspawned").get<int>();
        const std::string hash = j.at("state_hash").get<std::string>();
        size_t used = 0;
        r.stateHash = std::stoull(hash, &used, 16);
        // std::stoull stops quietly at the first character that is not a digit, so the used count
        // must equal the length. The size test rejects short texts such as "00ff". This throw,
        // like those of std::stoull, lands in the std::logic_error handler below.
        if (hash.size() != 16 || used != hash.size()) throw std::invalid_argument(hash);
        r.errors = j.at("errors").get<std::vector<std::string>>();
        return r;
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(std::string("bad result line: ") + e.what());
    } catch (const std::logic_error&) {
        throw std::runtime_error("bad result line: state_hash is not 16 hex digits");
    }
}

// Workers claim runs by index and report finished indexes through a queue; the calling thread
// drains it and makes the progress calls. It waits for exactly one report per run, so a worker
// must queue its index even when the run failed.
std::vector<BalanceOutcome> RunBalance(
    const std::vector<BalanceRun>& runs, const BalanceOptions& options,
    const std::function<void(const BalanceOutcome&, int done)>& progress) {
    // Sized once before the threads start, so the elements never move and each worker can write
    // its own slot without a lock.
    std::vector<BalanceOutcome> outcomes(runs.size());
    std::atomic<size_t> next{0};
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<size_t> finished;

    auto work = [&] {
        // The atomic increment gives each index to one worker only. A worker ends when the index
        // it draws is past the last run.
        for (size_t i = next++; i < runs.size(); i = next++) {
            BalanceOutcome& o = outcomes[i];
            o.run = runs[i];
            // An exception leaving a thread function would end the whole program, so a child that
            // cannot be run or a bad result line becomes this run's failure text.
            try {
                ChildResult child = RunChild(options.program, SimArguments(runs[i], options));
                if (child.exitCode != 0)
                    o.failure = fmt::format("inkfront sim exited with status {}", child.exitCode);
                else
                    o.result = ParseSimResult(child.out);
            } catch (const std::exception& e) {
                o.failure = e.what();
            }
            // The lock is taken after the outcome is complete. The calling thread pops the index
            // under the same mutex and therefore sees the finished slot.
            std::lock_guard lock(mutex);
            finished.push_back(i);
            ready.notify_one();
        }
    };
    // The inner maximum keeps the upper bound from falling below 1, which std::clamp requires.
    // Eight jobs for three runs start three threads; an empty list starts one that returns at
    // once.
    const int jobs = std::clamp(options.jobs, 1, std::max(1, static_cast<int>(runs.size())));
    std::vector<std::thread> workers;
    for (int j = 0; j < jobs; ++j) workers.emplace_back(work);
    for (size_t done = 0; done < runs.size();) {
        std::unique_lock lock(mutex);
        ready.wait(lock, [&] { return !finished.empty(); });
        size_t i = finished.front();
        finished.pop_front();
        // Released before the callback, so a slow progress function does not stop workers from
        // reporting.
        lock.unlock();
        ++done;
        if (progress) progress(outcomes[i], static_cast<int>(done));
    }
    // The workers hold references to this function's locals and must be finished before it
    // returns.
    for (std::thread& t : workers) t.join();
    return outcomes;
}

// Works in two passes: the first assigns outcomes to rows, the second computes each row's figures.
// `rows` and `members` grow together, so one index serves both.
std::vector<BalanceRow> Summarize(const std::vector<BalanceOutcome>& outcomes) {
    using Key = std::tuple<int, int, std::string, SweepPoint>;
    std::vector<BalanceRow> rows;
    std::vector<std::vector<const BalanceOutcome*>> members;
    std::map<Key, size_t> index;
    for (const BalanceOutcome& o : outcomes) {
        // A creative run's stage number has no meaning, so it is zeroed to keep it from splitting
        // a group.
        const int stage = o.run.creative > 0 ? 0 : o.run.stage;
        Key key{o.run.creative, stage, o.run.skill, o.run.sweep};
        // emplace leaves an existing entry alone; for a new key, rows.size() is the index the row
        // gets when it is pushed below.
        auto [it, added] = index.emplace(key, rows.size());
        if (added) {
            BalanceRow row;
            row.stage = stage;
            row.creative = o.run.creative;
            row.skill = o.run.skill;
            row.sweep = o.run.sweep;
            rows.push_back(row);
            members.emplace_back();
        }
        members[it->second].push_back(&o);
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        BalanceRow& row = rows[i];
        std::vector<int> frames, unspawned;
        std::set<uint64_t> ends;
        for (const BalanceOutcome* o : members[i]) {
            ++row.runs;
            // A failed run counts in `runs` and `failures` only; its empty result must not enter
            // the medians or sums.
            if (!o->failure.empty()) {
                ++row.failures;
                continue;
            }
            const LevelResult& r = o->result;
            row.wins += r.result == "win";
            frames.push_back(r.frames);
            unspawned.push_back(r.tentsUnspawned);
            // Holds a count here and becomes a share after the division below, as the means start
            // out as sums.
            row.tentsUnspawnedRuns += r.tentsUnspawned > 0;
            ends.insert(r.stateHash);
            row.ownPlaced += r.ownPlaced;
            row.ownLost += r.ownLost;
            row.gaugeSpent += r.gaugeSpent;
            row.errors += static_cast<int>(r.errors.size());
        }
        const int done = row.runs - row.failures;
        // Failures stay in the divisor: 6 wins in 10 runs with 2 failures give 0.6, while the
        // means below divide by 8.
        row.winRate = row.runs > 0 ? static_cast<double>(row.wins) / row.runs : 0;
        row.medianFrames = Median(frames);
        row.worstFrames = frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end());
        row.distinctRuns = static_cast<int>(ends.size());
        row.medianTentsUnspawned = Median(unspawned);
        if (done > 0) {
            row.ownPlaced /= done;
            row.ownLost /= done;
            row.gaugeSpent /= done;
            row.tentsUnspawnedRuns /= done;
        }
    }
    return rows;
}

std::string SeriesLabel(const BalanceRow& row) {
    const std::string sweep = SweepText(row.sweep);
    return (row.skill.empty() ? "-" : row.skill) + (sweep.empty() ? "" : " " + sweep);
}

std::string BalanceTable(const std::vector<BalanceRow>& rows) {
    // The header word "series" is six characters wide, so the column never gets narrower than
    // that.
    size_t series = 6;
    for (const BalanceRow& r : rows) series = std::max(series, SeriesLabel(r).size());
    std::string out = fmt::format(
        "{:<12} {:<{}} {:>5} {:>9} {:>14} {:>13} {:>11} {:>9} {:>12} {:>9} {:>10} {:>15} {:>7}\n",
        "stage", "series", series, "runs", "win rate", "median frames", "worst frames",
        "own placed", "own lost", "gauge spent", "distinct", "unspawned", "unspawned runs",
        "errors");
    for (const BalanceRow& r : rows) {
        out += fmt::format(
            "{:<12} {:<{}} {:>5} {:>9.2f} {:>14.1f} {:>13} {:>11.1f} {:>9.1f} {:>12.2f} {:>9} "
            "{:>10.1f} {:>15.2f} {:>7}",
            r.label(), SeriesLabel(r), series, r.runs, r.winRate, r.medianFrames, r.worstFrames,
            r.ownPlaced, r.ownLost, r.gaugeSpent, r.distinctRuns, r.medianTentsUnspawned,
            r.tentsUnspawnedRuns, r.errors);
        // Appended after the last column, so rows without failures keep the plain layout.
        if (r.failures > 0) out += fmt::format("  ({} failed to run)", r.failures);
        out += "\n";
    }
    return out;
}

std::string BalanceCsv(const std::vector<BalanceRow>& rows) {
    std::string out =
        "stage,creative,skill,sweep,runs,wins,failures,win_rate,median_frames,worst_frames,"
        "own_placed,own_lost,gauge_spent,distinct_runs,tents_unspawned,tents_unspawned_runs,"
        "errors\n";
    for (const BalanceRow& r : rows) {
        // Joined by spaces, so a point with several keys still fills one CSV column.
        const std::string sweep = SweepText(r.sweep);
        out += fmt::format(
            "{},{},{},{},{},{},{},{:.4f},{:.1f},{},{:.2f},{:.2f},{:.3f},{},{:.1f},{:.4f},{}\n",
            r.stage, r.creative, r.skill, sweep, r.runs, r.wins, r.failures, r.winRate,
            r.medianFrames, r.worstFrames, r.ownPlaced, r.ownLost, r.gaugeSpent, r.distinctRuns,
            r.medianTentsUnspawned, r.tentsUnspawnedRuns, r.errors);
    }
    return out;
}

std::string BalanceJsonLines(const std::vector<BalanceRow>& rows) {
    std::string out;
    for (const BalanceRow& r : rows) {
        nlohmann::json sweep = nlohmann::json::object();
        // Values are read as JSON, so "150" is written as the number 150. Text that is not valid
        // JSON, such as a bare word, makes parse throw.
        for (const auto& [key, value] : r.sweep) sweep[key] = nlohmann::json::parse(value);
        nlohmann::json j = {{"stage", r.stage},
                            {"creative", r.creative},
                            {"skill", r.skill.empty() ? nlohmann::json() : nlohmann::json(r.skill)},
                            {"sweep", sweep},
                            {"runs", r.runs},
                            {"wins", r.wins},
                            {"failures", r.failures},
                            {"win_rate", r.winRate},
                            {"median_frames", r.medianFrames},
                            {"worst_frames", r.worstFrames},
                            {"own_placed", r.ownPlaced},
                            {"own_lost", r.ownLost},
                            {"gauge_spent", r.gaugeSpent},
                            {"distinct_runs", r.distinctRuns},
                            {"tents_unspawned", r.medianTentsUnspawned},
                            {"tents_unspawned_runs", r.tentsUnspawnedRuns},
                            {"errors", r.errors}};
        out += j.dump() + "\n";
    }
    return out;
}

}  // namespace inkfront::headless
