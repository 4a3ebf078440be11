/*
 * Builds, but does not throw, errors such as "structure object 'Raft' has no RaftStatus"; the
 * caller throws.
 */
#include "game/structures/structure_parts.h"

#include <string>

namespace HC {

engine::GameError MissingPart(const engine::SceneObject& object, std::string_view part) {
    return engine::GameError("structure object '" + object.name() + "' has no " +
                             std::string(part));
}

}  // namespace HC
