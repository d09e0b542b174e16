/*
 * Runs a capturable base: a flag with an owner, a circle of claimed nodes and building plots that
 * spread outward. Start claims the nodes and picks the first layout; while the flag has an owner,
 * Update turns layouts into lists of turrets, walls and bases to build, and adds another plot when
 * no walls are pending. Capture and death both go through SetCapituredUnitState, which swaps the
 * sign and tears down the old owner's buildings, and then let go of attackers and defenders.
 * EraseObject gives the claimed nodes back, apart from those another flag or a spawner still
 * needs.
 */
#include "map/Flag.h"

#include <algorithm>
#include <cmath>

#include "core/GameConfig.h"
#include "core/ListExtensions.h"
#include "core/ObjectsController.h"
#include "core/SystemConfig.h"
#include "core/World.h"
#include "map/Chunk.h"
#include "map/FlagSign.h"
#include "map/MapController.h"
#include "map/NeutralSpawner.h"
#include "map/Node.h"
#include "map/NodeType.h"
#include "map/PathFinding.h"
#include "map/TilesController.h"
#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Texture2D.h"
#include "platform/Tilemap.h"
#include "platform/Time.h"
#include "presentation/BattleStats.h"
#include "presentation/SoundLibrary.h"
#include "presentation/VFXController.h"
#include "units/BasicUnit.h"
#include "units/UnitController.h"

namespace regolith {

namespace {

const AudioClip* NeutralCaptureSound(const World* world) {
    return world != nullptr && world->soundLibrary != nullptr ? world->soundLibrary->neutralCapitureSound
                                                              : nullptr;
}

bool InRange(float r, float low, float high) {
    return r > low && r < high;
}

bool IsWhite(const Texture2D& mask, int x, int y) {
    return mask.GetPixel(x, y).r == 1.0f;
}

bool Holds(const Node& node, MapObjectType type) {
    return node.mapObject != nullptr && node.mapObject->mapObjectType == type;
}

}  // namespace

bool Flag::IsMutant(FactionName side) {
    return side == FactionName::mutantsRed || side == FactionName::mutantsBlue ||
           side == FactionName::mutantsOrange || side == FactionName::mutantsViolete;
}

void Flag::Start() {
    BasicMapObject::Start();
    // An id of 0 marks a flag that has none yet: it takes one and starts neutral. A flag that
    // comes with an id keeps the side it was given.
    if (flagId == 0) {
        if (world != nullptr && world->objectsController != nullptr) {
            flagId = world->objectsController->GetFlagId();
        }
        lastSide = FactionName::neutralFlag;
        factionName = FactionName::neutralFlag;
    }
    hp = startHp = kStartHp;
    setTileTime =
        world != nullptr && world->systemConfig != nullptr ? world->systemConfig->setTileTime : 3.0f;
    PathFinding* pf = Grid();
    if (pf != nullptr && objectNode != nullptr) {
        tmpNodes = pf->MakeCircleNodesFoFlag(*objectNode, kCircleWaves, kCircleDist);
        flagNodes = tmpNodes;
    }
    if (world != nullptr && world->objectsController != nullptr) {
        world->objectsController->flags.push_back(this);
    }
    if (objectNode != nullptr) {
        objectNode->mapObject = this;
    }
    flagPos = transform().position();
    // With fromSave set no first layout is drawn here, so a flag without configs of its own queues
    // nothing until it spreads.
    if (!fromSave) {
        GetStartRandomMainBaseConfig(flagPos);
    }
    ClearNeiboursNodes(false);
    // The sides must be filled before the first search for plots, which walks them.
    MakeAllBuildSides();
    if (objectNode != nullptr) {
        GetRandomSideBaseConfig(*objectNode);
    }
}

void Flag::Update() {
    // No timer runs while the flag is neutral or the game is paused, so each resumes with the time
    // it had left.
    if (factionName == FactionName::neutralFlag ||
        (world != nullptr && world->gameConfig != nullptr && world->gameConfig->pause)) {
        return;
    }
    const float dt = Time::deltaTime();
    if (IsMutant(factionName)) {
        setTileTime -= dt;
        if (setTileTime <= 0.0f) {
            const float full =
                world != nullptr && world->systemConfig != nullptr ? world->systemConfig->setTileTime : 3.0f;
            // The next wait is random between half and the full time, 1.5 to 3 for a full time of
            // 3, so mutant flags do not spread in step.
            setTileTime = Random::Range(0.5f * full, full);
            Node* tile = GetNearUnsettedTile();
            if (tile != nullptr && world != nullptr && world->tilesController != nullptr) {
                world->tilesController->SetSlurmTile(*tile);
            }
        }
    }
    timeForCheckBuildings -= dt;
    if (timeForCheckBuildings <= 0.0f) {
        timeForCheckBuildings = TIME_START_FOR_CHECK_BUILDINGS;
        CheckAndSetBaseConfig();
    }
    timeForCheckEngineers -= dt;
    if (timeForCheckEngineers <= 0.0f) {
        timeForCheckEngineers = TIME_START_FOR_CHECK_BUILDINGS;
        EngineerCheck();
    }
    nextLevelTime -= dt;
    if (nextLevelTime <= 0.0f) {
        nextLevelTime = TIME_START_FOR_NEXT_LEVEL;
        // Pending walls hold back the next plot. The timer has restarted already, so a flag with
        // walls left waits a whole period before it asks again.
        if (wallsForBuild.empty()) {
            NextLevelBuild();
        }
    }
}

void Flag::EngineerCheck() {
    if (world == nullptr || world->unitController == nullptr) {
        return;
    }
    Faction* faction = world->unitController->GetFaction(factionName);
    // The list belongs to the faction, so one engineer anywhere in it is enough to skip the spawn.
    if (faction == nullptr || !faction->engeneers.empty() || faction->engineerPrefub == nullptr) {
        return;
    }
    const Vector3 at = GetPos();
    GameObject& engineer =
        scene().Instantiate(*faction->engineerPrefub, at,
                            Quaternion::Euler(0.0f, static_cast<float>(Random::Range(0, 359)), 0.0f));
    if (auto* member = engineer.GetComponent<BasicObject>()) {
        member->factionName = faction->assetSide;
    }
    if (world != nullptr && world->soundLibrary != nullptr) {
        if (const AudioClip* const* clip = ListExtensions::GetRandom(faction->spawnSounds)) {
            world->soundLibrary->MakeGameSoundWithFullSound(*clip);
        }
    }
    if (faction->spawnVfx != nullptr) {
        scene().Instantiate(*faction->spawnVfx, at, Quaternion::identity());
    }
}

// Scans the circle for the node closest to the flag that is not slurm yet. A node without a type
// counts as not covered, a tie keeps the earlier node, and the result is null once the whole
// circle is covered.
Node* Flag::GetNearUnsettedTile() const {
    Node* nearest = nullptr;
    float best = 0.0f;
    for (Node* n : flagNodes) {
        if (n->nodeType != nullptr && n->nodeType->nodeSurfaceName == Node::NodeSurfaceName::slurmGround) {
            continue;
        }
        const float d = Vector3::Distance(PathFinding::GetPosFromNode(*n), flagPos);
        if (nearest == nullptr || d < best) {
            nearest = n;
            best = d;
        }
    }
    return nearest;
}

void Flag::GetStartRandomMainBaseConfig(Vector3 center) {
    if (world == nullptr || world->mapController == nullptr) {
        return;
    }
    const auto& list = world->mapController->centerStartBaseTexturesConfig;
    if (list.empty()) {
        return;
    }
    // The upper bound has to be exclusive, as the id is used as an index: three layouts give 0, 1
    // or 2.
    const int id = Random::Range(0, static_cast<int>(list.size()));
    baseBuildConfigs.push_back({id, list[static_cast<std::size_t>(id)], center});
}

void Flag::GetRandomMainBaseConfig(Vector3 center) {
    if (world == nullptr || world->mapController == nullptr) {
        return;
    }
    const auto& list = world->mapController->centerBaseTexturesConfig;
    if (list.empty()) {
        return;
    }
    const int id = Random::Range(0, static_cast<int>(list.size()));
    baseBuildConfigs.push_back({id, list[static_cast<std::size_t>(id)], center});
}

void Flag::MakeAllBuildSides() {
    allBuildingSides.push_back({moveForNextBinome, 0});
    allBuildingSides.push_back({0, moveForNextBinome});
    allBuildingSides.push_back({-moveForNextBinome, 0});
    allBuildingSides.push_back({0, -moveForNextBinome});
}

void Flag::GetRandomSideBaseConfig(Node& startNode) {
    PathFinding* pf = Grid();
    if (pf == nullptr) {
        return;
    }
    ListExtensions::Shuffle(allBuildingSides);
    for (const BuildSide& side : allBuildingSides) {
        const int x = startNode.x + side.xMove;
        const int y = startNode.y + side.yMove;
        if (!pf->IsInside(x, y)) {
            continue;
        }
        Node* n = pf->pathfindingGrid->GetNodeAt(x, y);
        if (n->dangerZone) {
            continue;
        }
        // Among objects, just a building, wall or flag on the centre node rules a plot out; a tree
        // there does not.
        if (n->mapObject != nullptr) {
            const MapObjectType t = n->mapObject->mapObjectType;
            if (t == MapObjectType::building || t == MapObjectType::wall || t == MapObjectType::flag) {
                continue;
            }
        }
        if (std::find(possibleNodesForBuild.begin(), possibleNodesForBuild.end(), n) ==
            possibleNodesForBuild.end()) {
            possibleNodesForBuild.push_back(n);
        }
    }
    if (world != nullptr && world->tilesController != nullptr &&
        world->tilesController->walkableMap != nullptr) {
        Tilemap& overlay = *world->tilesController->walkableMap;
        overlay.gameObject().SetActive(true);
        overlay.ClearAllTiles();
    }
}

void Flag::NextLevelBuild() {
    // With no candidate left the base has nowhere to spread.
    if (possibleNodesForBuild.empty()) {
        return;
    }
    // The node is copied out of the list because the next call can grow the vector and move its
    // elements. For the same reason its place is looked up afterwards, before the erase.
    Node* node = *ListExtensions::GetRandom(possibleNodesForBuild);
    GetRandomSideBaseConfig(*node);
    const auto it = std::find(possibleNodesForBuild.begin(), possibleNodesForBuild.end(), node);
    if (it != possibleNodesForBuild.end()) {
        possibleNodesForBuild.erase(it);
    }
    // This adds a layout and no items: the next CheckAndSetBaseConfig reads them out of it.
    GetRandomMainBaseConfig(PathFinding::GetPosFromNode(*node));
}

// Removes the first entry with the same id and does nothing when there is none. The item may be an
// element of the list itself, but then the caller's reference is stale after the erase.
void Flag::RemoveItemForBuild(const BuildItem& item, std::vector<BuildItem>& list) {
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const BuildItem& other) { return other.id == item.id; });
    if (it != list.end()) {
        list.erase(it);
    }
}

// Ids come from one counter for all three lists, so the order of the lists does not matter. The
// pointer holds until its list is changed, for example by the next layout reading or the wall
// shuffle.
const Flag::BuildItem* Flag::FindItemForBuild(int itemId) const {
    for (const std::vector<BuildItem>* list : {&turretsForBuild, &basesForBuild, &wallsForBuild}) {
        for (const BuildItem& item : *list) {
            if (item.id == itemId) {
                return &item;
            }
        }
    }
    return nullptr;
}

// Classifies a wall pixel by its four side neighbours, with white as empty. Filled on both x sides
// gives 0, even at a crossing; otherwise filled on both y sides gives 1; the rest, such as a
// corner filled at x + 1 and y + 1, gives 2.
int Flag::WallTest(const Texture2D& mask, int x, int y) {
    if (!IsWhite(mask, x - 1, y) && !IsWhite(mask, x + 1, y)) {
        return 0;
    }
    if (IsWhite(mask, x, y + 1) || IsWhite(mask, x, y - 1)) {
        return 2;
    }
    return 1;
}

bool Flag::HasSiteAt(const std::vector<BuildItem>& list, const Node& node) {
    // Node (10, 7) matches a site at x 10.5 and z 7.5. The exact comparison works because halves
    // and whole offsets have exact float values, and it needs layouts centred on the middle of a
    // node.
    const float cx = static_cast<float>(node.x) + 0.5f;
    const float cz = static_cast<float>(node.y) + 0.5f;
    return std::any_of(list.begin(), list.end(),
                       [&](const BuildItem& item) { return item.pos.x == cx && item.pos.z == cz; });
}

bool Flag::TurretStandsNear(const Node& node) const {
    PathFinding* pf = Grid();
    // Tests a square of nodes, not a circle, and a unit of whatever kind on one of them counts.
    // The grid is used without a null test, so the caller has to have checked it.
    for (int i = -kTurretSpacing; i <= kTurretSpacing; ++i) {
        for (int j = -kTurretSpacing; j <= kTurretSpacing; ++j) {
            if (pf->IsInside(node.x + i, node.y + j) &&
                pf->pathfindingGrid->GetNodeAt(node.x + i, node.y + j)->nodeUnit != nullptr) {
                return true;
            }
        }
    }
    return false;
}

void Flag::ReadLayout(const BuildConfig& config) {
    PathFinding* pf = Grid();
    const Texture2D& mask = *config.buildMap;
    const int b = mask.height();
    // The first pass finds the pixel that stands for the layout's centre, as the offsets in the
    // second pass are measured from it. The mask is read as a square with its height for both
    // sides.
    for (int i = 0; i < b; ++i) {
        for (int j = 0; j < b; ++j) {
            if (InRange(mask.GetPixel(i, j).r, 0.98f, 0.99f)) {
                centerIntX = i;
                centerIntY = j;
            }
        }
    }
    const float mapSize = static_cast<float>(world != nullptr && world->mapController != nullptr
                                                 ? world->mapController->mapSize
                                                 : pf->pathfindingGrid->width());
    const float edge = static_cast<float>(maxEdge);
    for (int i = 0; i < b; ++i) {
        for (int j = 0; j < b; ++j) {
            const float r = mask.GetPixel(i, j).r;
            pixelHeight = r;
            lx = i - centerIntX;
            ly = j - centerIntY;
            // With the centre pixel at (8, 8), pixel (10, 5) is offset by (2, -3); around a plot
            // at x 50.5 and z 40.5 it falls on node (52, 37).
            const Vector3 w =
                config.buildingCenter + Vector3(static_cast<float>(lx), 0.0f, static_cast<float>(ly));
            const int nx = static_cast<int>(w.x);
            const int ny = static_cast<int>(w.z);
            // Sites closer to the rim than maxEdge are dropped: with an edge of 4 on a map of 64,
            // x 60.5 leaves 3.5 and fails. The test also catches x -0.5, which truncates to column
            // 0 and passes as inside.
            if (!pf->IsInside(nx, ny) || w.x < edge || w.z < edge || mapSize - w.x < edge ||
                mapSize - w.z < edge) {
                continue;
            }
            bNode = pf->pathfindingGrid->GetNodeAt(nx, ny);
            Node& n = *bNode;
            if (InRange(r, 0.94f, 0.95f)) {
                if (!TurretStandsNear(n) && !HasSiteAt(turretsForBuild, n)) {
                    turretsForBuild.push_back({w, BuildItemType::turret, ++buildItemIdCounter});
                }
            } else if (InRange(r, 0.86f, 0.87f)) {
                tempWallCount = 0;
                for (int dx = -1; dx <= 1; ++dx) {
                    for (int dy = -1; dy <= 1; ++dy) {
                        // Pixels on the rim of the mask ask for neighbours outside it here, so
                        // GetPixel has to answer for coordinates such as -1.
                        if ((dx != 0 || dy != 0) && !IsWhite(mask, i + dx, j + dy)) {
                            ++tempWallCount;
                        }
                    }
                }
                // At most one filled neighbour means a loose pixel or the end of a wall, which
                // becomes a tower. The middle of a straight run along x has two, reaches WallTest
                // and gives a horizontal wall.
                BuildItemType kind = BuildItemType::highTower;
                if (tempWallCount > 1) {
                    const int t = WallTest(mask, i, j);
                    kind = t == 0 ? BuildItemType::horrisontalWall
                                  : (t == 1 ? BuildItemType::verticalWall : BuildItemType::highTower);
                }
                if (!HasSiteAt(wallsForBuild, n) && !Holds(n, MapObjectType::wall)) {
                    wallsForBuild.push_back({w, kind, ++buildItemIdCounter});
                }
            } else if (InRange(r, 0.78f, 0.79f)) {
                // Recorded even when the base already stands or is queued, since
                // DestroyAllBuildedItems finds the buildings to tear down through this list.
                if (std::find(nodeWithBuildings.begin(), nodeWithBuildings.end(), &n) ==
                    nodeWithBuildings.end()) {
                    nodeWithBuildings.push_back(&n);
                }
                if (!HasSiteAt(basesForBuild, n) && !Holds(n, MapObjectType::building)) {
                    basesForBuild.push_back({w, BuildItemType::unitBase, ++buildItemIdCounter});
                }
            }
        }
    }
}

void Flag::CheckAndSetBaseConfig() {
    if (Grid() == nullptr) {
        return;
    }
    // All layouts are read each time, which can put a lost wall, turret or base back on its list.
    for (const BuildConfig& config : baseBuildConfigs) {
        if (config.buildMap != nullptr) {
            ReadLayout(config);
        }
    }
    if (!wallsForBuild.empty()) {
        ListExtensions::Shuffle(wallsForBuild);
    }
}

Vector3 Flag::GetPos() {
    Node* near = GetNearNode();
    return near != nullptr ? PathFinding::GetPosFromNode(*near) : transform().position();
}

Node* Flag::GetNearNode() {
    // The shuffle makes the first walkable node a random one. The flag's own node is among the
    // candidates, and the result is null when all are blocked.
    ListExtensions::Shuffle(nodesPlaceForAttack);
    for (Node* n : nodesPlaceForAttack) {
        if (n->walkable) {
            return n;
        }
    }
    return nullptr;
}

void Flag::ClearNeiboursNodes(bool canSetItems) {
    PathFinding* pf = Grid();
    // A flag just placed has not started yet: its node is the one under it, so the block holds
    // before anything else is placed around it.
    const Node* centre = objectNode != nullptr ? objectNode : NodeAt(transform().position());
    if (pf == nullptr || centre == nullptr) {
        return;
    }
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            if (pf->IsInside(centre->x + i, centre->y + j)) {
                pf->pathfindingGrid->GetNodeAt(centre->x + i, centre->y + j)->canSetItem = canSetItems;
            }
        }
    }
}

void Flag::ForgetAttackers(bool resetSearch) {
    for (BasicUnit* attacker : LiveTargets(attackers)) {
        // The target goes before the idle state is entered, so the unit does not come to rest
        // still tied to this flag. With resetSearch each attacker gets its own random delay of 0.1
        // to 0.5, which spreads the new searches.
        attacker->mapObjectForAttack = nullptr;
        if (resetSearch) {
            attacker->findEnemyTime = Random::Range(0.1f, 0.5f);
        }
        attacker->SetUnitIdleState();
    }
    attackers.clear();
}

void Flag::ReleaseDefenders() {
    // A released defender may take another flag; the nodes of this one must not stay its walks.
    for (BasicUnit* defender : LiveTargets(defenders)) {
        defender->defender = false;
        defender->defendedFlag = nullptr;
        defender->defFlagNodes.clear();
    }
    defenders.clear();
}

void Flag::Capitureflag(BasicUnit& attacker) {
    Capitureflag(attacker.factionName);
    if (world != nullptr && world->battleStats != nullptr) {
        world->battleStats->FlagCaptured(attacker.factionName);
    }
}

void Flag::Capitureflag(FactionName side) {
    Faction* faction = world != nullptr && world->unitController != nullptr
                           ? world->unitController->GetFaction(side)
                           : nullptr;
    // A side without a faction, or with a neutral one, cannot hold a flag, so the flag turns
    // neutral instead.
    if (faction == nullptr || faction->race == Race::neutral) {
        VFXController* vfx = Vfx();
        SetCapituredUnitState(FactionName::neutralFlag, vfx != nullptr ? vfx->neutralFlagFx : nullptr,
                              NeutralCaptureSound(world), vfx != nullptr ? vfx->neutralCapitureFx : nullptr,
                              false, -90.0f);
    } else {
        SetCapituredUnitState(side, faction->flagColorObjFx, faction->capitureFlagSound,
                              faction->capitureFlagFx, false, 0.0f);
    }
    ForgetAttackers(false);
    ReleaseDefenders();
}

void Flag::SetCapituredUnitState(FactionName unitSide, const Template* flagSign,
                                 const AudioClip* capitureFlagSound, const Template* capitureFlagFx,
                                 bool muteOn, float corner) {
    factionName = unitSide;
    if (flagColorObject != nullptr) {
        scene().Destroy(flagColorObject->gameObject());
        flagColorObject = nullptr;
    }
    const Vector3 at = transform().position();
    if (flagSign != nullptr) {
        GameObject& sign = scene().Instantiate(*flagSign, at, Quaternion::Euler(corner, 0.0f, 0.0f));
        // The template has to carry a FlagSign: the sign is found and removed at the next change
        // of owner through this pointer alone.
        flagColorObject = sign.GetComponent<FlagSign>();
        if (flagColorObject != nullptr) {
            flagColorObject->factionName = unitSide;
        }
    }
    // muteOn holds back the teardown as well as the sound and the effect.
    if (!muteOn) {
        if (world != nullptr && world->soundLibrary != nullptr) {
            world->soundLibrary->MakeUiSoundOneShot(capitureFlagSound);
        }
        if (capitureFlagFx != nullptr) {
            GameObject& fx = scene().Instantiate(*capitureFlagFx, at, Quaternion::Euler(-90.0f, 0.0f, 0.0f));
            scene().Destroy(fx, 5.0f);
        }
        // lastSide is still the previous owner here, so it must be updated after this test. A side
        // that takes its own flag again keeps its buildings.
        if (unitSide != lastSide) {
            DestroyAllBuildedItems();
        }
    }
    lastSide = unitSide;
}

void Flag::Die(bool flowNeed) {
    BasicObject::Die(flowNeed);
    // A flag is never destroyed by damage: it only loses its owner.
    alive = true;
    hp = startHp;
    if (factionName != FactionName::neutralFlag) {
        VFXController* vfx = Vfx();
        SetCapituredUnitState(FactionName::neutralFlag, vfx != nullptr ? vfx->neutralFlagFx : nullptr,
                              NeutralCaptureSound(world), vfx != nullptr ? vfx->neutralCapitureFx : nullptr,
                              false, -90.0f);
    }
    ForgetAttackers(true);
    ReleaseDefenders();
}

void Flag::DestroyAllBuildedItems() {
    if (nodeWithBuildings.empty()) {
        return;
    }
    for (Node* n : nodeWithBuildings) {
        if (n->mapObject != nullptr && n->mapObject->mapObjectType == MapObjectType::building) {
            // Each building is asked not to recompute the rooms; one update after the loop covers
            // them all.
            n->mapObject->Die(false);
        }
    }
    if (PathFinding* pf = Grid()) {
        pf->MakeNodesFlow();
    }
}

void Flag::EraseObject() {
    if (world != nullptr && world->objectsController != nullptr) {
        // Leaving the list first matters: the loop below closes the circles of the flags still in
        // it, and would close this one again.
        std::erase(world->objectsController->flags, this);
    }
    TilesController* tiles = world != nullptr ? world->tilesController : nullptr;
    for (Node* n : flagNodes) {
        n->canSetSpawnerOrFlag = true;
        if (tiles != nullptr && tiles->canSetFlagGroundMap != nullptr) {
            tiles->canSetFlagGroundMap->SetTile(Vector3Int(n->x, n->y, 0), tiles->greenTile);
        }
    }
    // Circles overlap: nodes still claimed by another flag stay closed.
    if (world != nullptr && world->objectsController != nullptr) {
        for (Flag* other : world->objectsController->flags) {
            for (Node* n : other->flagNodes) {
                n->canSetSpawnerOrFlag = false;
                if (tiles != nullptr && tiles->canSetFlagGroundMap != nullptr) {
                    tiles->canSetFlagGroundMap->SetTile(Vector3Int(n->x, n->y, 0), tiles->redTile);
                }
            }
        }
        for (NeutralSpawner* spawner : world->objectsController->nSpawners) {
            if (Node* n = spawner->objectNode) {
                n->canSetSpawnerOrFlag = false;
            }
        }
    }
    ClearNeiboursNodes(true);
    if (objectNode != nullptr) {
        // The node is freed before AnnounceMapChange, so that the room update counts it as
        // walkable.
        FreeNode(*objectNode);
    }
    if (flagColorObject != nullptr) {
        scene().Destroy(flagColorObject->gameObject());
        flagColorObject = nullptr;
    }
    ReleaseDefenders();
    AnnounceMapChange(objectNode);
    scene().Destroy(gameObject());
}

}  // namespace regolith
