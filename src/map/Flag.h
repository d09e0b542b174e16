#pragma once

#include <cstdint>
#include <vector>

#include "core/FactionName.h"
#include "map/BasicMapObject.h"
#include "map/PathFinding.h"
#include "platform/Vector.h"
#include "platform/WeakRef.h"

namespace regolith {

class AudioClip;
class BasicUnit;
class FlagSign;
class ParticleSystem;
class Texture2D;
struct Template;

// A strategic point. Neutral at first; the side that captures it grows a base around it from
// layout masks, keeps an engineer alive to build it, and spreads it every 30 s.
class Flag : public BasicMapObject {
public:
    enum class BuildItemType : std::int32_t {
        horrisontalWall = 0,
        verticalWall = 1,
        highTower = 2,
        turret = 3,
        unitBase = 4,
    };

    // A site still to be built.
    // A building site. The lists are appended, shuffled and pruned by the scans, so a site is known
    // by its id (unique within its flag, never reused), not by its place in a list.
    struct BuildItem {
        Vector3 pos;
        BuildItemType itemType = BuildItemType::horrisontalWall;
        int id = 0;
    };

    // Node offsets of a neighbouring layout.
    struct BuildSide {
        int xMove = 0;
        int yMove = 0;
    };

    // A layout mask placed with its centre marker at buildingCenter.
    struct BuildConfig {
        int id = 0;
        const Texture2D* buildMap = nullptr;
        Vector3 buildingCenter;
    };

    static constexpr float TIME_START_FOR_CHECK_BUILDINGS = 5.0f;
    static constexpr float TIME_START_FOR_NEXT_LEVEL = 30.0f;
    static constexpr float kStartHp = 50.0f;
    static constexpr int kCircleWaves = 14;
    static constexpr float kCircleDist = 14.0f;
    // Turret sites keep this many nodes from any standing turret, on both axes.
    static constexpr int kTurretSpacing = 8;

    Flag() { mapObjectType = MapObjectType::flag; }

    std::vector<BuildConfig> baseBuildConfigs;
    bool fromSave = false;
    float pixelHeight = 0.0f;
    float pPixelHeight = 0.0f;
    FlagSign* flagColorObject = nullptr;
    std::vector<Node*> flagNodes;
    std::vector<Node*> tmpNodes;
    Vector3 flagPos;
    // Which start position the map generation placed the flag on.
    PathFinding::FlagPosName flagPosName = PathFinding::FlagPosName::center;
    Vector3 tempCenterPos;
    float setTileTime = 0.0f;
    FactionName lastSide = FactionName::neutralFlag;
    std::vector<BuildItem> wallsForBuild;
    std::vector<BuildItem> turretsForBuild;
    std::vector<BuildItem> basesForBuild;
    // Last site id handed out.
    int buildItemIdCounter = 0;
    std::vector<BuildSide> allBuildingSides;
    std::vector<Node*> possibleNodesForBuild;
    std::vector<Node*> nodeWithBuildings;
    std::vector<WeakRef<BasicUnit>> defenders;
    float timeForCheckBuildings = TIME_START_FOR_CHECK_BUILDINGS;
    float timeForCheckEngineers = TIME_START_FOR_CHECK_BUILDINGS;
    float nextLevelTime = TIME_START_FOR_NEXT_LEVEL;
    int centerIntX = 0;
    int centerIntY = 0;
    int lx = 0;
    int ly = 0;
    Node* bNode = nullptr;
    int maxEdge = 10;
    int moveForNextBinome = 16;
    int newBuildCenterX = 0;
    int newBuildCenterY = 0;
    int tempWallCount = 0;

    void Start() override;
    void Update() override;

    void Capitureflag(BasicUnit& attacker);
    // The same change of owner for a side with no unit at the flag (the tools hand a start flag to
    // a side); a side of the neutral race or none makes the flag neutral.
    void Capitureflag(FactionName side);
    // Falls back to neutral instead of dying.
    void Die(bool flowNeed) override;
    void EraseObject() override;

    Vector3 GetPos();
    Node* GetNearNode();
    void NextLevelBuild();
    static void RemoveItemForBuild(const BuildItem& item, std::vector<BuildItem>& list);
    // The listed site with this id in any of the three lists, or null once it has been taken off.
    const BuildItem* FindItemForBuild(int itemId) const;
    void ClearNeiboursNodes(bool canSetItems);
    void SetCapituredUnitState(FactionName unitSide, const Template* flagSign,
                               const AudioClip* capitureFlagSound, const Template* capitureFlagFx,
                               bool muteOn, float corner);

    void GetStartRandomMainBaseConfig(Vector3 center);
    void GetRandomMainBaseConfig(Vector3 center);
    void MakeAllBuildSides();
    void GetRandomSideBaseConfig(Node& startNode);
    // Reads every layout and lists the sites still to be built.
    void CheckAndSetBaseConfig();
    void DestroyAllBuildedItems();
    // The nearest node of the flag's circle that is not slime yet.
    Node* GetNearUnsettedTile() const;

    // The kind of wall a wall pixel asks for: 0 horizontal, 1 vertical, 2 tower.
    static int WallTest(const Texture2D& mask, int x, int y);

private:
    static bool IsMutant(FactionName side);
    static bool HasSiteAt(const std::vector<BuildItem>& list, const Node& node);
    bool TurretStandsNear(const Node& node) const;
    void ReadLayout(const BuildConfig& config);
    void ForgetAttackers(bool resetSearch);
    void ReleaseDefenders();
    void EngineerCheck();
};

}  // namespace regolith
