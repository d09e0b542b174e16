#pragma once

#include <optional>
#include <vector>

#include "map/Flag.h"
#include "platform/Vector.h"
#include "platform/WeakRef.h"
#include "units/BasicUnit.h"

namespace regolith {

class Node;

// A civilian builder. It is on its side's engineer list from its start to its death, which is
// what keeps an owned flag from making a new one every check. It serves the nearest own flag with
// work: walks to a site, hammers, and drops the building in.
class EngneerUnit : public BasicUnit {
public:
    float buildingTime = 0.0f;
    WeakRef<Flag> flagForBuild;
    std::vector<Node*> nodesForBuilderUnit;
    WeakRef<Flag> flagForReturn;
    float distToFlagForReturn = 0.0f;

    void Start() override;
    void MoveAI() override;
    void FinalPosAction() override;
    void GetDamage(float damage, BasicUnit* attackerUnit, Vector3 attackPoint) override;
    void Die(bool flowNeed) override;

    void FindBuidingForBuildOrRandomPoint();
    // The nearest flag of the side with a site in any list; ties keep the earlier flag.
    Flag* GetNearFlagForBuild();
    // The first site of the list that no engineer of the side works on, in the engineer's room,
    // with a free neighbour to stand on for the races that build from beside it.
    std::optional<Flag::BuildItem> GetItemForBuild(const std::vector<Flag::BuildItem>& items);
    bool CheckEngeneersForGointgTo(const Flag::BuildItem& item) const;
    // The centre of a random walkable neighbour of the node in the room (any room for -1); zero
    // when there is none.
    Vector3 GetNodeForPos(int unitRoom, Node& node);
    void BuildingTimer();
    void SetTile(Node& node);

private:
    bool QuickEngeneers() const;
    bool SelfDestroys() const;
    // The hammering time of the next building: the side's own for the first, the tuning value
    // after.
    float NextBuildingTime() const;
    void ArriveAtSite();
    // The building may still go down: the flag is the side's, the site still listed, its node free.
    bool SiteStillOpen(const Flag& flag, const Node& node) const;
    void PlaceBuilding(Flag& flag, const Flag::BuildItem& item);
    void RemoveBuildingFx();
    void DropJob();

    bool builtOnce_ = false;
};

}  // namespace regolith
