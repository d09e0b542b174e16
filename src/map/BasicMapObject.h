#pragma once

#include <vector>

#include "core/BasicObject.h"
#include "core/Enums.h"
#include "platform/Vector.h"

namespace regolith {

class AudioSource;
class Faction;
class Node;
class PathFinding;
class VFXController;

// Anything that stands on a node: trees, stones, crystals, walls, buildings, flags, spawners.
// It takes its node at start, keeps the ring of nodes attackers strike from, and tells the map
// when it leaves so that units re-path.
class BasicMapObject : public BasicObject {
public:
    using MapObjectType = regolith::MapObjectType;
    using WallType = regolith::WallType;

    // How long a dropped object takes to land.
    static constexpr float kInstMoveTime = 0.3f;

    Node* objectNode = nullptr;
    bool inMove = false;
    std::vector<Node*> nodesPlaceForAttack;
    Faction* unitFactionAsset = nullptr;
    int flagId = 0;
    bool nodesDone = false;
    AudioSource* source = nullptr;
    MapObjectType mapObjectType = MapObjectType::tree;
    WallType walltype = WallType::bigHorisontal;
    bool canBeHitByBullet = true;
    Vector3 finalPos;

    void Start() override;

    // The 3 x 3 nodes around and under the object that lie inside the map.
    virtual void MakeNearNodesList();
    // Takes the node under the object (once).
    virtual void MakeNodes();
    // Centre of a random walkable attack place in the attacker's room; zero when there is none.
    Vector3 GetNodePlaceForAttack(const Node& attackerNode);
    // Drops the object to finalPos (quartic ease-in), then plays the build effect.
    void InstMove();
    void MakBuildFx();
    virtual void EraseObject() {}
    // The kind the player sees it as, which saves and counts name it by (a crystal that plays as a
    // resource stone is a crystal).
    virtual MapObjectType ShownKind() const { return mapObjectType; }

    // The node under a world position, or null off the map (or without a grid).
    static Node* NodeAt(Vector3 position);

protected:
    static PathFinding* Grid();
    // The effects library of the scene, or null.
    static VFXController* Vfx();
    // The node becomes placeable, walkable and empty.
    static void FreeNode(Node& node);
    // The node becomes neither placeable nor walkable.
    static void BlockNode(Node& node);
    // Marks the node's chunk dirty and raises the map-changed signal; recomputes the rooms when
    // flowNeed is set.
    static void AnnounceMapChange(Node* node, bool flowNeed = true);
};

}  // namespace regolith
