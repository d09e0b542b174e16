#pragma once

#include "platform/Component.h"

namespace regolith {

class BasicMapObject;
class GameObject;
class Node;
class World;
struct Template;

// Places map objects from their templates, erases them, and opens neutral spawners over time.
class MapObjectController : public Component {
public:
    World* world = nullptr;
    float neutralSpawnerSpawnTime = 0.0f;
    float neutralSpawnerSpawnTimeCONST = 10.0f;

    // A spawner takes the first free border node within this many tries.
    static constexpr int kSpawnerTries = 11;

    void Awake() override;
    void Update() override;

    void SpawnStone(Node& node, int i);
    void SpawnCristall(Node& node);
    void SpawnResStone(Node& node);
    GameObject* SpawnWall(Node& node, const Template* recipe);
    GameObject* SpawnGunTurret(Node& node, const Template* recipe);

    void SpawnHumanBigHorisontalWall(Node& node);
    void SpawnHumanBigVerticalWall(Node& node);
    void SpawnAlienBigHorisontalWall(Node& node);
    void SpawnAlienBigVerticalWall(Node& node);
    void SpawnAlienBigTower(Node& node);
    void SpawnAliensGunTurret(Node& node);
    void SpawnZombieBigHorisontalWall(Node& node);
    void SpawnZombieBigVerticalWall(Node& node);
    void SpawnZombieBigTower(Node& node);
    void SpawnZombieGunTurret(Node& node);

    static void SetUnwalkableUnCAnSetItems(Node& node);
    // Erases what stands on the node; returns whether anything was there.
    bool EraseNodeObject(Node& node);

    // One try at opening a spawner on the border band.
    void TryOpenNeutralSpawner();

private:
    // Blocks the node and builds the template at its centre; null without a template.
    GameObject* PlaceAtNode(Node& node, const Template* recipe, bool randomTurn);
};

}  // namespace regolith
