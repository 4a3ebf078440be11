/*
 * Stores the crossings in an owning list and a parallel list of plain pointers, which the look-ups
 * and the frame update walk. Insertion order therefore decides both the update order and ties.
 */
#include "game/structures/get_in_manager.h"

#include "engine/core/errors.h"
#include "engine/core/object.h"
#include "game/structures/get_in.h"
#include "game/structures/structure_constants.h"

namespace HC {

GetInManager::GetInManager() = default;
GetInManager::~GetInManager() = default;

GetIn* GetInManager::AddGetIn(std::unique_ptr<GetIn> getIn) {
    // Taken before the move, which leaves getIn empty.
    GetIn* raw = getIn.get();
    _getIns.push_back(std::move(getIn));
    _getInList.push_back(raw);
    return raw;
}

GetIn* GetInManager::GetInObject(const engine::SceneObject* getInObject) const {
    for (GetIn* getIn : _getInList)
        if (getIn->getInTransform()->gameObject() == getInObject) return getIn;
    throw engine::GameError("nothing get in object");
}

GetIn* GetInManager::GetInObject(const engine::Transform* soliderTransform) const {
    if (_getInList.empty()) return nullptr;
    GetIn* answer = _getInList.front();
    float bestDistance = StructureConstants::GetInSearchDistance;
    // Tells "open but too far" from "none open", since answer is already filled in either case.
    bool isTakingSeen = false;
    const engine::Vector2 solider = soliderTransform->position().xy();
    for (GetIn* getIn : _getInList) {
        if (!getIn->canGetIn()) continue;
        isTakingSeen = true;
        const float distance =
            engine::Vector2::Distance(getIn->centerTransform()->position().xy(), solider);
        // Strictly nearer wins: open crossings at 6 and 4 give the second, while 12 and 11 both
        // fail against 10 and leave the front one.
        if (distance < bestDistance) {
            answer = getIn;
            bestDistance = distance;
        }
    }
    return isTakingSeen ? answer : nullptr;
}

void GetInManager::UpdateFromController() {
    for (GetIn* getIn : _getInList) getIn->UpdateFromController();
}

}  // namespace HC
