/// Balance runs spread over machines: `--shard K/N` plays the K-th of N equal slices of the
/// runs and writes its outcomes as JSON lines; the shards' files merge into the outcomes of one
/// run over all slices. The first line of a shard file says what it belongs to:
///   {"balance_shard":1,"of":4,"plan":{...},"runs":120,"shard":2,"version":"0.1.0"}
/// then one line per run: {"index":61,"result":{...},"run":{...}} (or "failure" for a run that
/// did not finish). A plan is the policy, stages, seeds, skills, sweeps and preference values
/// the runs were made of.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "headless/balance.h"

namespace inkfront::headless {

struct ShardSpec {
    int index = 0;  // from 0
    int count = 1;
};

/// Parses "K/N" with 0 <= K < N; throws std::invalid_argument with one line otherwise.
ShardSpec ParseShard(const std::string& text);
/// The runs [first, last) of the shard among `total` runs.
std::pair<size_t, size_t> ShardSlice(size_t total, ShardSpec shard);

/// The shard file: the header line, then one line per outcome of the slice (in order, the
/// slice's first run at `first`).
std::string ShardLines(const nlohmann::json& plan, ShardSpec shard, size_t total, size_t first,
                       const std::vector<BalanceOutcome>& outcomes);

/// A shard file's name and text.
struct ShardFile {
    std::string name;
    std::string text;
};

/// The outcomes of all runs in their order, from one file per shard. Throws
/// std::invalid_argument with one line naming the file when a file is not a shard file, comes
/// from another version or plan (other sweeps) than the first, repeats a shard, or when a shard
/// or a run is missing.
std::vector<BalanceOutcome> MergeShards(const std::vector<ShardFile>& files);

}  // namespace inkfront::headless
