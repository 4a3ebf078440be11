/// How far the player got with the consent dialog (stored under the player-data key
/// `GdprCheckState`).
#pragma once

#include <cstdint>

namespace HyperCasualTemplate {

enum class GdprCheckState : int32_t { NotRead = 0, ManageDataSettings = 1, Agree = 2 };

}  // namespace HyperCasualTemplate
