/*
 * Checks that painting a surface onto a node keeps the tilemaps, the minimap pixels, the node's
 * walkability and the queue of exploded ground in step. Each test builds its own MapScene and
 * paints nodes through TilesController, or moves time on with scene.Tick. A tick uploads changed
 * pixels and runs the timer that turns queued exploded nodes back into moon ground. Walkability is
 * worked out anew on each paint from what is linked to the node, so the tests set those links
 * first and then paint.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "map/BasicMapObject.h"
#include "map/MapScene.h"
#include "platform/Texture2D.h"

namespace regolith {
namespace {

using test::MapScene;
using Name = Node::NodeSurfaceName;
using Kind = Node::NodeSurfaceType;

TEST(TilesTest, StartRegistersTheSixSurfaces) {
    MapScene s(8);
    TilesController& t = *s.tiles;
    struct Case {
        Name name;
        Kind kind;
        float speedChanger;
        int weight;
        Tilemap* map;
        const std::vector<const Tile*>* list;
        Color32 color;
    };
    // Slurm is the one surface with a weight above 1 and a speedChanger other than 0. The pointers
    // compare identity, so a type has to refer to the controller's own map and tile list, not to
    // equal copies.
    const Case cases[] = {
        {Name::simpleMoonGround,
         Kind::simple,
         0,
         1,
         t.moonGroundMap,
         &t.moonGroundTilesList,
         {233, 211, 183, 255}},
        {Name::lightMoonGround,
         Kind::light,
         0,
         1,
         t.lightMoonGroundMap,
         &t.lightMoonGrounTilesList,
         {215, 182, 153, 255}},
        {Name::middleMoonGround,
         Kind::middle,
         0,
         1,
         t.middleMoonGroundMap,
         &t.middleMoonGroundTilesList,
         {192, 149, 118, 255}},
        {Name::darkExploded,
         Kind::regular,
         0,
         1,
         t.darkExplodedMap,
         &t.darkExplodedTilesList,
         {69, 69, 69, 255}},
        {Name::lightExploded,
         Kind::regular,
         0,
         1,
         t.lightExplodedMap,
         &t.lightExplodedTilesList,
         {135, 135, 135, 255}},
        {Name::slurmGround,
         Kind::regular,
         2,
         100,
         t.greenMoonGroundMap,
         &t.greenMoonGroundTilesList,
         {2, 148, 68, 255}},
    };
    ASSERT_EQ(t.nodeTypeDict.size(), 6u);
    for (const Case& c : cases) {
        const NodeType* type = t.GetNodeType(c.name);
        ASSERT_NE(type, nullptr) << static_cast<int>(c.name);
        EXPECT_EQ(type->nodeSurfaceType, c.kind);
        EXPECT_EQ(type->speedChanger, c.speedChanger);
        EXPECT_EQ(type->weight, c.weight);
        EXPECT_EQ(type->tilemap, c.map);
        EXPECT_EQ(type->tilesList, c.list);
        EXPECT_EQ(type->surfaceColor, c.color);
    }
    // The enum also names a surface for which no type is registered, and looking it up gives null.
    EXPECT_EQ(t.GetNodeType(Name::darkMoonGround), nullptr);
    // The order is compared too. The flag map is not in this list, and it starts out hidden.
    EXPECT_EQ(t.allTileMaps,
              (std::vector<Tilemap*>{t.darkExplodedMap, t.lightExplodedMap, t.moonGroundMap,
                                     t.lightMoonGroundMap, t.middleMoonGroundMap, t.greenMoonGroundMap}));
    EXPECT_FALSE(t.canSetFlagGroundMap->gameObject().activeSelf());
    t.ActivateSetFlagMap();
    EXPECT_TRUE(t.canSetFlagGroundMap->gameObject().activeSelf());
    t.DeactivateSetFlagMap();
    EXPECT_FALSE(t.canSetFlagGroundMap->gameObject().activeSelf());

    // A second type for a surface is refused and the first one stays.
    auto second = std::make_unique<NodeType>();
    second->nodeSurfaceName = Name::slurmGround;
    second->weight = 7;
    // The refusal leaves the registered weight of 100 in place of the 7 offered here.
    EXPECT_FALSE(t.AddNodeType(std::move(second)));
    EXPECT_EQ(t.GetNodeType(Name::slurmGround)->weight, 100);
}

TEST(TilesTest, PaintingPutsOneTileInTheSurfaceMapAndWritesThePixel) {
    MapScene s(8);
    TilesController& t = *s.tiles;
    struct Case {
        void (TilesController::*paint)(Node&);
        Name name;
        Tilemap* map;
        const std::vector<const Tile*>* list;
    };
    // The cases paint the same node one after another, so each one also has to remove the tile
    // that the case before it left in another map.
    const Case cases[] = {
        {&TilesController::SetSimpleMoonGroundTile, Name::simpleMoonGround, t.moonGroundMap,
         &t.moonGroundTilesList},
        {&TilesController::SetLightMoonTile, Name::lightMoonGround, t.lightMoonGroundMap,
         &t.lightMoonGrounTilesList},
        {&TilesController::SetMiddleMoonGroundTile, Name::middleMoonGround, t.middleMoonGroundMap,
         &t.middleMoonGroundTilesList},
        {&TilesController::SetSlurmTile, Name::slurmGround, t.greenMoonGroundMap,
         &t.greenMoonGroundTilesList},
        {&TilesController::SetLightExplodedTile, Name::lightExploded, t.lightExplodedMap,
         &t.lightExplodedTilesList},
        {&TilesController::SetDarkExplodedTile, Name::darkExploded, t.darkExplodedMap,
         &t.darkExplodedTilesList},
    };
    Node& node = s.at(2, 3);
    // Tile cells use the node's x and y in the same order, unlike the minimap texture, where they
    // are swapped.
    const Vector3Int cell{2, 3, 0};
    for (const Case& c : cases) {
        // Uploads whatever is still pending, so that the version read next grows by this paint
        // alone.
        s.scene.Tick(0.0f);
        const std::uint64_t uploads = s.map->mainTexture->version();
        (t.*c.paint)(node);
        EXPECT_EQ(node.nodeType, t.GetNodeType(c.name));
        for (Tilemap* map : t.allTileMaps) {
            EXPECT_EQ(map->HasTile(cell), map == c.map) << static_cast<int>(c.name);
        }
        const Tile* tile = c.map->GetTile(cell);
        // Which tile of the list is chosen is left open; it just has to come from this surface's
        // list.
        EXPECT_NE(std::find(c.list->begin(), c.list->end(), tile), c.list->end());
        EXPECT_EQ(s.map->pixels[static_cast<std::size_t>(node.pixelId)], node.nodeType->surfaceColor);
        EXPECT_TRUE(s.map->spritesIsDirty);
        // The next frame uploads once, and the minimap shows node (x, y) at row x, column y.
        s.scene.Tick(0.0f);
        EXPECT_FALSE(s.map->spritesIsDirty);
        EXPECT_EQ(s.map->mainTexture->version(), uploads + 1);
        EXPECT_EQ(s.map->mainTexture->GetPixel32(3, 2), node.nodeType->surfaceColor);
    }
    // Other cells are untouched.
    EXPECT_EQ(s.map->pixels[0], Color32(0, 0, 0, 0));
}

TEST(TilesTest, PaintingRecomputesWalkabilityFromWhatStandsThere) {
    MapScene s(8);
    // Only compared with null: the painter never looks into the turret.
    alignas(16) static unsigned char turretStorage[16];
    BasicUnit* turret = reinterpret_cast<BasicUnit*>(turretStorage);
    struct Case {
        const char* name;
        bool walkableBefore, canSetItemBefore, stoneNode;
        BasicUnit* unit;
        bool walkable, canSetItem;
    };
    // The first case starts with both flags false and ends with both true, which shows that the
    // old values are not carried over. A stone's footprint or a turret alone is enough to block
    // the node.
    const Case cases[] = {
        {"left blocked by something gone", false, false, false, nullptr, true, true},
        {"free", true, true, false, nullptr, true, true},
        {"under a stone's footprint", true, true, true, nullptr, false, false},
        {"turret", true, true, false, turret, false, false},
    };
    for (const Case& c : cases) {
        // Three unlike surfaces are tried, one of them slime and one exploded, because the outcome
        // must depend on what stands there and not on the ground.
        for (auto paint : {&TilesController::SetSimpleMoonGroundTile, &TilesController::SetSlurmTile,
                           &TilesController::SetDarkExplodedTile}) {
            Node& node = s.at(4, 4);
            node.walkable = c.walkableBefore;
            node.canSetItem = c.canSetItemBefore;
            node.stoneNode = c.stoneNode;
            node.nodeUnit = c.unit;
            (s.tiles->*paint)(node);
            EXPECT_EQ(node.walkable, c.walkable) << c.name;
            EXPECT_EQ(node.canSetItem, c.canSetItem) << c.name;
            // Unlinked at once, since the bytes behind the pointer hold no real unit.
            node.nodeUnit = nullptr;
        }
    }
}

TEST(TilesTest, WhatAMapObjectIsDecidesWhetherItsNodeStaysWalkable) {
    MapScene s(8);
    // The first four types leave the node walkable and the other four block it. In all eight cases
    // no further item can be set.
    const std::pair<MapObjectType, bool> cases[] = {
        {MapObjectType::tree, true},      {MapObjectType::building, true},
        {MapObjectType::flag, true},      {MapObjectType::neutralSpawner, true},
        {MapObjectType::stone, false},    {MapObjectType::wall, false},
        {MapObjectType::cristall, false}, {MapObjectType::resStones, false},
    };
    for (const auto& [type, walkable] : cases) {
        BasicMapObject object;  // never started: it stands on the node only through the link below
        object.mapObjectType = type;
        Node& node = s.at(3, 3);
        node.mapObject = &object;
        // Preset to the opposite of the expected value, so the check fails if painting leaves the
        // flag alone.
        node.walkable = !walkable;
        node.canSetItem = true;
        s.tiles->SetMiddleMoonGroundTile(node);
        EXPECT_EQ(node.walkable, walkable) << static_cast<int>(type);
        EXPECT_FALSE(node.canSetItem) << static_cast<int>(type);
        // A stone's footprint blocks even under a walkable object.
        node.stoneNode = true;
        s.tiles->SetSimpleMoonGroundTile(node);
        EXPECT_FALSE(node.walkable);
        node.stoneNode = false;
        // The object dies at the end of this round while the node lives on, so the link must go or
        // it would dangle. The footprint flag is cleared for the same node's next round.
        node.mapObject = nullptr;
    }
}

TEST(TilesTest, ExplodedGroundIsQueuedOncePerNode) {
    MapScene s(8);
    s.tiles->SetDarkExplodedTile(s.at(1, 1));
    s.tiles->SetLightExplodedTile(s.at(1, 1));
    s.tiles->SetDarkExplodedTile(s.at(1, 2));
    s.tiles->SetSlurmTile(s.at(1, 3));
    // Three exploded paints fall on two nodes. The second paint of (1, 1) adds no entry, and the
    // entry keeps the dark surface it was queued with although the node is now light. Slurm is not
    // queued.
    ASSERT_EQ(s.tiles->repaintNodes.size(), 2u);
    EXPECT_EQ(s.tiles->repaintNodes[0].node, &s.at(1, 1));
    EXPECT_EQ(s.tiles->repaintNodes[0].nodeSurfaceName, Name::darkExploded);
    EXPECT_EQ(s.tiles->repaintNodes[1].node, &s.at(1, 2));
}

TEST(TilesTest, ExplodedGroundHealsInBatchesEveryTwoSeconds) {
    struct Case {
        int queued;
        int batch;
    };
    // A tenth of the queue when it holds more than ten, else two.
    const Case cases[] = {{1, 1}, {10, 2}, {11, 1}, {25, 2}, {40, 4}};
    for (const Case& c : cases) {
        MapScene s(8);
        for (int i = 0; i < c.queued; ++i) {
            // Fills the map row by row, so that i = 10 lands on (2, 1). The nodes are distinct,
            // which matters because a repeated node would not be queued again.
            s.tiles->SetDarkExplodedTile(s.at(i % 8, i / 8));
        }
        // 3 s to the first batch.
        s.scene.Tick(1.5f);
        s.scene.Tick(1.0f);
        EXPECT_EQ(static_cast<int>(s.tiles->repaintNodes.size()), c.queued) << c.queued;
        s.scene.Tick(0.5f);
        const int left = c.queued - std::min(c.batch, c.queued);
        EXPECT_EQ(static_cast<int>(s.tiles->repaintNodes.size()), left) << c.queued;
        EXPECT_EQ(s.tiles->repaintTime, TilesController::repaintTimeCONST);

        // Which nodes the batch picks is not assumed: whatever has left the queue must be healed,
        // and the rest must still be dark.
        std::set<const Node*> waiting;
        for (const auto& entry : s.tiles->repaintNodes) {
            waiting.insert(entry.node);
        }
        for (int i = 0; i < c.queued; ++i) {
            const Node& node = s.at(i % 8, i / 8);
            if (waiting.count(&node) == 0) {
                const Name healed = node.nodeType->nodeSurfaceName;
                EXPECT_TRUE(healed == Name::simpleMoonGround || healed == Name::lightMoonGround ||
                            healed == Name::middleMoonGround);
                EXPECT_TRUE(node.walkable);
            } else {
                EXPECT_EQ(node.nodeType->nodeSurfaceName, Name::darkExploded);
            }
        }
        // The next batch comes 2 s later, sized by the queue as it is then.
        if (left > 0) {
            s.scene.Tick(1.5f);
            EXPECT_EQ(static_cast<int>(s.tiles->repaintNodes.size()), left);
            s.scene.Tick(0.5f);
            // Just a decrease is checked, since the batch size may change: 11 queued leave 10, and
            // the next batch then takes two.
            EXPECT_LT(static_cast<int>(s.tiles->repaintNodes.size()), left);
        }
    }
}

TEST(TilesTest, HealTimerWaitsWhileNothingIsQueued) {
    MapScene s(8);
    s.scene.Tick(10.0f);
    // Ten idle seconds do not run the timer down, so the first explosion afterwards still waits
    // the full 3 seconds.
    EXPECT_EQ(s.tiles->repaintTime, 3.0f);
    // A healed node may explode again.
    s.tiles->SetDarkExplodedTile(s.at(0, 0));
    s.scene.Tick(3.0f);
    EXPECT_TRUE(s.tiles->repaintNodes.empty());
    s.tiles->SetDarkExplodedTile(s.at(0, 0));
    // A node is kept from being queued twice just while it waits; once healed, it can enter the
    // queue again.
    EXPECT_EQ(s.tiles->repaintNodes.size(), 1u);
}

}  // namespace
}  // namespace regolith
