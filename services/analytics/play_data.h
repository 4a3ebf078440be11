/// The per-level play records: one row per level number with the count of finished plays,
/// kept in the preferences store under "VUD.PlayData" as one JSON text:
///   {"details": [{"Level": 1, "PlayCount": 2}, …]}
/// Analytics counts plays here; the app shell's StaticValues.PlayData reads and writes the same
/// records.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Prefs;
}

namespace ThirdParty {

struct PlayDataDetail {
    int32_t Level = 0;
    int32_t PlayCount = 0;
    friend bool operator==(const PlayDataDetail&, const PlayDataDetail&) = default;
};

struct PlayData {
    std::vector<PlayDataDetail> details;

    /// The row of `level`; null when there is none.
    PlayDataDetail* Find(int32_t level);

    std::string ToJson() const;
    /// Empty text gives no rows. Text that is not JSON of the record shape also gives no rows,
    /// with a warning (the next store replaces it).
    static PlayData FromJson(std::string_view text);
};

/// Preference key of the records.
inline constexpr const char* kPlayDataKey = "VUD.PlayData";

/// A fresh copy of the stored records.
PlayData LoadPlayData(const engine::Prefs& prefs);
/// Stores the records and saves the preferences store at once.
void StorePlayData(engine::Prefs& prefs, const PlayData& data);

}  // namespace ThirdParty
