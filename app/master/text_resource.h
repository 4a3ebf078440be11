/// Text resources: plain text files under assets/Resources/, by resource path without the
/// extension (the CSV master data is kept as "<path>.csv").
#pragma once

#include <string>
#include <string_view>

namespace HC {

/// The text of assets/Resources/<resourcePath>.csv. Throws engine::GameError naming the path
/// when the file is missing, unreadable, not a regular file, larger than the data file cap, or
/// named outside Resources/.
std::string LoadTextResource(std::string_view resourcePath);

}  // namespace HC
