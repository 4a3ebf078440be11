/*
 * Writes one slice of a balance run as text and joins such texts back into the full list of
 * outcomes. ShardSlice is the shared rule: it decides which run indices belong to a shard, and
 * MergeShards recomputes the slice from each header to check the lines that follow. Each line
 * carries its index in the whole run, so outcomes go straight to their final place and the files
 * may be given in any order. The first file sets the version, plan, shard count and run count that
 * the others must match.
 */
#include "headless/balance_shard.h"

#include <fmt/format.h>

#include <optional>
#include <sstream>
#include <stdexcept>

namespace inkfront::headless {

namespace {

/// The shard file's own format; a file of another format is refused.
constexpr int kShardFormat = 1;

// The sweep becomes an array of two-element arrays, such as [["SoliderHp","150"]], which keeps its
// order. RunFromJson must read the same keys and types.
nlohmann::json RunJson(const BalanceRun& run) {
    return {{"stage", run.stage},
            {"creative", run.creative},
            {"seed", run.seed},
            {"skill", run.skill},
            {"sweep", run.sweep}};
}

// A missing key or a value of the wrong type throws; MergeShards turns that into a message naming
// the file and line.
BalanceRun RunFromJson(const nlohmann::json& j) {
    BalanceRun run;
    run.stage = j.at("stage").get<int>();
    run.creative = j.at("creative").get<int>();
    run.seed = j.at("seed").get<uint64_t>();
    run.skill = j.at("skill").get<std::string>();
    run.sweep = j.at("sweep").get<SweepPoint>();
    return run;
}

// The whole parsed header is kept beside the extracted numbers because MergeShards compares its
// version and plan with the first file's.
struct Header {
    nlohmann::json json;
    ShardSpec shard;
    size_t runs = 0;
};

Header ReadHeader(const std::string& name, const std::string& line) {
    // With exceptions turned off, bad JSON, including an empty line, comes back as a discarded
    // value.
    nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded() || !j.is_object() || j.value("balance_shard", 0) != kShardFormat)
        throw std::invalid_argument(name + " is not a balance shard file");
    try {
        Header h{j, {j.at("shard").get<int>(), j.at("of").get<int>()}, j.at("runs").get<size_t>()};
        // The results of these two reads are dropped on purpose: they only throw on a wrong type,
        // because MergeShards later takes the version as a string and looks up keys in the plan.
        j.at("version").get<std::string>();
        j.at("plan").get<nlohmann::json::object_t>();
        // Passing this test also means the count is at least 1, so ShardSlice does not divide by
        // zero and the index fits the table of shards.
        if (h.shard.index < 0 || h.shard.index >= h.shard.count) throw std::out_of_range("shard");
        return h;
    } catch (const std::exception&) {
        throw std::invalid_argument(name + ": a bad shard header");
    }
}

}  // namespace

ShardSpec ParseShard(const std::string& text) {
    // Always throws, so the code after a call to it runs only for good input.
    auto bad = [&](const std::string& why) {
        throw std::invalid_argument("--shard wants K/N with 0 <= K < N, got \"" + text + "\"" +
                                    why);
    };
    const size_t slash = text.find('/');
    if (slash == std::string::npos) bad("");
    auto number = [&](const std::string& s) {
        // Only digits pass, which refuses signs, blanks and a second slash ("1/2/3" leaves "2/3").
        // Six digits at most keep std::stoi within int.
        if (s.empty() || s.size() > 6 || s.find_first_not_of("0123456789") != std::string::npos)
            bad("");
        return std::stoi(s);
    };
    ShardSpec shard{number(text.substr(0, slash)), number(text.substr(slash + 1))};
    // Tested before K, so that "0/0" is told about N.
    if (shard.count < 1) bad(": N must be 1 or more");
    if (shard.index >= shard.count) bad(": K must be below N");
    return shard;
}

std::pair<size_t, size_t> ShardSlice(size_t total, ShardSpec shard) {
    // Multiplying before dividing spreads the remainder: 10 runs in 4 shards are cut at 0, 2, 5, 7
    // and 10. Neighbours share a cut, so no run is lost or doubled. With fewer runs than shards
    // some slices are empty.
    const auto at = [&](int k) { return total * static_cast<size_t>(k) / shard.count; };
    return {at(shard.index), at(shard.index + 1)};
}

// `first` must be the start that ShardSlice gives for this shard and `outcomes` must fill the
// slice, or MergeShards refuses the file.
std::string ShardLines(const nlohmann::json& plan, ShardSpec shard, size_t total, size_t first,
                       const std::vector<BalanceOutcome>& outcomes) {
    nlohmann::json header = {
        {"balance_shard", kShardFormat}, {"version", INKFRONT_VERSION}, {"plan", plan},
        {"shard", shard.index},          {"of", shard.count},           {"runs", total}};
    std::string out = header.dump() + "\n";
    for (size_t i = 0; i < outcomes.size(); ++i) {
        nlohmann::json line = {{"index", first + i}, {"run", RunJson(outcomes[i].run)}};
        if (outcomes[i].failure.empty())
            line["result"] = LevelResultJson(outcomes[i].result);
        else
            line["failure"] = outcomes[i].failure;
        // dump() without an indent writes no line breaks and escapes those inside strings, so a
        // failure text of several lines still takes one line.
        out += line.dump() + "\n";
    }
    return out;
}

std::vector<BalanceOutcome> MergeShards(const std::vector<ShardFile>& files) {
    if (files.empty()) throw std::invalid_argument("--merge wants the shard files");
    std::optional<Header> first;
    std::vector<std::optional<BalanceOutcome>> outcomes;
    std::vector<std::string> shardFrom;
    for (const ShardFile& file : files) {
        std::istringstream lines(file.text);
        std::string line;
        std::getline(lines, line);
        Header h = ReadHeader(file.name, line);
        // The first header sizes both tables; the later files are held to the same counts, so
        // their indices fit.
        if (!first) {
            first = h;
            outcomes.resize(h.runs);
            shardFrom.resize(h.shard.count);
        } else if (h.json.at("version") != first->json.at("version")) {
            throw std::invalid_argument(
                fmt::format("{} comes from inkfront {}, {} from inkfront {}", file.name,
                            h.json.at("version").get<std::string>(), files.front().name,
                            first->json.at("version").get<std::string>()));
        } else if (h.json.at("plan") != first->json.at("plan") ||
                   h.shard.count != first->shard.count || h.runs != first->runs) {
            // Only picks the wording. A plan without a "sweep" entry counts as null here.
            const bool sweeps = h.json.at("plan").value("sweep", nlohmann::json()) !=
                                first->json.at("plan").value("sweep", nlohmann::json());
            throw std::invalid_argument(fmt::format("{} belongs to another {} than {}", file.name,
                                                    sweeps ? "sweep" : "balance run",
                                                    files.front().name));
        }
        // An empty entry means that no file has brought this shard yet; the stored name serves the
        // message about a duplicate.
        std::string& from = shardFrom[h.shard.index];
        if (!from.empty())
            throw std::invalid_argument(fmt::format("{} and {} are both shard {}/{}", from,
                                                    file.name, h.shard.index, h.shard.count));
        from = file.name;
        const auto [begin, end] = ShardSlice(h.runs, h.shard);
        size_t expected = begin;
        for (; std::getline(lines, line); ++expected) {
            nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
            try {
                // The upper bound is tested before anything is stored, so surplus lines cannot
                // write into another shard's slice. For shard 2/4 of 120 runs the lines must be
                // numbered 60 to 89 without a gap.
                if (j.is_discarded() || j.at("index").get<size_t>() != expected || expected >= end)
                    throw std::out_of_range("index");
                BalanceOutcome o;
                o.run = RunFromJson(j.at("run"));
                if (j.contains("failure"))
                    o.failure = j.at("failure").get<std::string>();
                else
                    o.result = LevelResultFromJson(j.at("result"));
                outcomes[expected] = std::move(o);
            } catch (const std::exception&) {
                throw std::invalid_argument(fmt::format("{}: line {} is not run {} of the shard",
                                                        file.name, expected - begin + 2, expected));
            }
        }
        // Surplus lines were refused above, so a difference here means the file was cut short.
        if (expected != end)
            throw std::invalid_argument(fmt::format("{} ends after {} of its {} runs", file.name,
                                                    expected - begin, end - begin));
    }
    // A shard with an empty slice still needs its file. Once each shard is seen with its full
    // slice, every optional below holds an outcome.
    for (size_t k = 0; k < shardFrom.size(); ++k)
        if (shardFrom[k].empty())
            throw std::invalid_argument(
                fmt::format("shard {}/{} is missing", k, first->shard.count));
    std::vector<BalanceOutcome> merged;
    for (auto& o : outcomes) merged.push_back(std::move(*o));
    return merged;
}

}  // namespace inkfront::headless
