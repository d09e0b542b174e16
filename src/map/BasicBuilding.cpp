/*
 * Starts a building as an immovable object that claims its node again.
 */
#include "map/BasicBuilding.h"

#include "map/Node.h"

namespace regolith {

void BasicBuilding::Start() {
    BasicMapObject::Start();
    movable = false;
    if (objectNode != nullptr) {
        objectNode->mapObject = this;
    }
}

}  // namespace regolith
