/*
 * Checks how nodes are laid out and looked up in a grid, how world positions turn into nodes,
 * which neighbours a node offers, and how nodes are compared, reset and traced back, then the
 * order in which the search's heap gives ids out. Tests of layout and bounds build a bare
 * StaticGrid; those that need map nodes or cached neighbours draw a CharMap, where a row of text
 * is one y and a character in it one x. Neighbour lists are compared as ordered vectors, so a
 * changed order fails even when the same nodes are found.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <unordered_set>

#include "map/CharMap.h"
#include "map/NodeHeap.h"
#include "map/StaticGrid.h"

namespace regolith {
namespace {

using test::Cells;
using test::CharMap;

// Nodes are stored column by column, at index x * height + y. On this 3 x 2 grid index 1 is
// therefore (0, 1), and (2, 1) sits at 2 * 2 + 1 = 5. The rectangle holds the last valid x and y,
// not the width and height.
TEST(GridTest, NewGridHasUnwalkableNodesInBuildingOrder) {
    StaticGrid grid(3, 2);
    EXPECT_EQ(grid.m_gridRect, (GridRect{0, 0, 2, 1}));
    ASSERT_EQ(grid.nodeCount(), 6u);
    EXPECT_EQ(grid.m_nodes[1].x, 0);
    EXPECT_EQ(grid.m_nodes[1].y, 1);
    EXPECT_EQ(grid.GetNodeAt(2, 1), &grid.m_nodes[5]);
    for (const Node& n : grid.m_nodes) {
        EXPECT_FALSE(n.walkable);
        EXPECT_FALSE(n.heuristicCurNodeToEndLen().has_value());
    }
}

TEST(GridTest, OutsideTheGridThereIsNoNodeAndNothingWalkable) {
    StaticGrid grid(4, 4);
    // With the whole grid open, a false answer below can only come from the bounds check.
    for (Node& n : grid.m_nodes) {
        n.walkable = true;
    }
    // Both coordinates need their own check. On this grid (0, 4) would give index 0 * 4 + 4 = 4,
    // which is the real node (1, 0).
    const GridPos outside[] = {{-1, 0}, {0, -1}, {4, 0},
                               {0, 4},  {4, 4},  {std::numeric_limits<int>::min(), 0}};
    for (GridPos p : outside) {
        EXPECT_EQ(grid.GetNodeAt(p), nullptr) << p.x << "," << p.y;
        EXPECT_FALSE(grid.IsWalkableAt(p));
        EXPECT_FALSE(grid.SetWalkableAt(p, false));
    }
    // The result tells whether the node exists, not its new state, so blocking a node inside the
    // grid returns true.
    EXPECT_TRUE(grid.SetWalkableAt(3, 3, false));
    EXPECT_FALSE(grid.IsWalkableAt(3, 3));
}

TEST(GridTest, WorldPositionsMapToNodesByTruncation) {
    CharMap map({"....", "....", "....", "...."});
    // Grid y is world z, and the height is dropped: x 2.99 truncates to 2 and z 1.0 to 1, and
    // adding half a node gives the centre (2.5, 1.5).
    EXPECT_EQ(PathFinding::GetNodeWPCenterFromPos({2.99f, 7.0f, 1.0f}), (Vector3{2.5f, 0.0f, 1.5f}));
    EXPECT_EQ(PathFinding::GetPosFromNode(map.at(3, 1)), (Vector3{3.5f, 0.0f, 1.5f}));
    EXPECT_EQ(PathFinding::GetNodeWPCentreFromGridPos({0, 2}), (Vector3{0.5f, 0.0f, 2.5f}));
    // The far edge of the map is off the map.
    EXPECT_TRUE(map.pf.IsInside(3, 3));
    EXPECT_FALSE(map.pf.IsInside(static_cast<int>(4.0f), 0));
    EXPECT_FALSE(map.pf.IsInside(0, -1));
}

// The order is by x and then by y, with the node itself left out, the same as the building order.
TEST(GridTest, NeighboursAreTheInMapEightNeighbourhoodInFixedOrder) {
    CharMap map({"####", "####", "####", "####"});  // walkability is ignored
    struct Case {
        int x, y;
        std::vector<GridPos> expected;
    };
    const Case cases[] = {
        {0, 0, {{0, 1}, {1, 0}, {1, 1}}},
        {3, 3, {{2, 2}, {2, 3}, {3, 2}}},
        {0, 3, {{0, 2}, {1, 2}, {1, 3}}},
        {2, 0, {{1, 0}, {1, 1}, {2, 1}, {3, 0}, {3, 1}}},
        {3, 1, {{2, 0}, {2, 1}, {2, 2}, {3, 0}, {3, 2}}},
        {1, 2, {{0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 3}, {2, 1}, {2, 2}, {2, 3}}},
    };
    for (const Case& c : cases) {
        Node& node = map.at(c.x, c.y);
        EXPECT_EQ(Cells(map.pf.GetNeighborsInNode(node)), c.expected) << c.x << "," << c.y;
        // The list kept with the node must match the one worked out on request, in order as well
        // as in content.
        std::vector<Node*> cached(node.neighbors().begin(), node.neighbors().end());
        EXPECT_EQ(Cells(cached), c.expected) << c.x << "," << c.y;
        EXPECT_EQ(node.neighbors().size(), c.expected.size());
    }

    // A copy is not in the grid's array: it has no neighbours, and assigning to a grid node
    // leaves that node's own.
    Node copy = map.at(1, 2);
    EXPECT_TRUE(copy.neighbors().empty());
    // The corner (0, 0) has three neighbours, so a count of 3 instead of 8 would show that the
    // assignment carried them over.
    map.at(1, 2) = map.at(0, 0);
    EXPECT_EQ(map.at(1, 2).neighbors().size(), 8u);

    CharMap single({"."});
    EXPECT_TRUE(single.at(0, 0).neighbors().empty());
    // A grid node the map building has not reached yet has no cached neighbours.
    StaticGrid bare(3, 3);
    EXPECT_TRUE(bare.m_nodes[4].neighbors().empty());
}

TEST(GridTest, MapNodesAreReadiedInBuildingOrder) {
    CharMap map({"...", "...", "..."});
    const auto& nodes = map.pf.GetMapNodes();
    ASSERT_EQ(nodes.size(), 9u);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(nodes[i]->x, static_cast<int>(i / 3));
        EXPECT_EQ(nodes[i]->y, static_cast<int>(i % 3));
        EXPECT_EQ(nodes[i]->pixelId, static_cast<int>(i));
        EXPECT_EQ(nodes[i]->roomNum, -1);
        EXPECT_EQ(nodes[i]->waveIndex, -1);
        EXPECT_TRUE(nodes[i]->canSetSpawnerOrFlag);
    }
    // A node of another grid is refused.
    StaticGrid other(3, 3);
    // This node's coordinates (0, 0) also lie inside the map, so a bounds check alone would let it
    // in.
    map.pf.AddMapNode(other.m_nodes[0]);
    EXPECT_EQ(nodes.size(), 9u);
}

TEST(GridTest, DiagonalModesChooseWhichCornersMayBeCut) {
    // Around (1, 1): up (1, 0) and right (2, 1) are walls, down and left are open.
    CharMap map({".#.", "..#", "..."});
    struct Case {
        DiagonalMovement mode;
        std::vector<GridPos> expected;
    };
    // Open sides come first, then the diagonals. (2, 0) lies between the two walls, so only Always
    // offers it. (0, 0) and (2, 2) each touch one wall and one open side, and (0, 2) touches two
    // open sides, which is what OnlyWhenNoObstacles asks for.
    const Case cases[] = {
        {DiagonalMovement::Always, {{1, 2}, {0, 1}, {0, 0}, {2, 0}, {2, 2}, {0, 2}}},
        {DiagonalMovement::Never, {{1, 2}, {0, 1}}},
        {DiagonalMovement::IfAtLeastOneWalkable, {{1, 2}, {0, 1}, {0, 0}, {2, 2}, {0, 2}}},
        {DiagonalMovement::OnlyWhenNoObstacles, {{1, 2}, {0, 1}, {0, 2}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cells(map.pf.pathfindingGrid->GetNeighbors(map.at(1, 1), c.mode)), c.expected)
            << static_cast<int>(c.mode);
    }
    // At the corner nothing outside the map is offered, and an unwalkable diagonal is skipped.
    EXPECT_EQ(Cells(map.pf.pathfindingGrid->GetNeighbors(map.at(0, 0), DiagonalMovement::Always)),
              (std::vector<GridPos>{{0, 1}, {1, 1}}));
}

TEST(GridTest, SearchNeighboursMatchTheGridsOnEveryNodeAndMode) {
    // Scattered walls, edges and corners: the search's branch-free walk must give the same
    // neighbours in the same order.
    StaticGrid grid(7, 5);
    // A fixed seed gives the same walls on each run, and unsigned arithmetic may wrap freely. The
    // upper bits are used because the low bits of such a generator repeat quickly.
    unsigned seed = 12345;
    for (Node& n : grid.m_nodes) {
        seed = seed * 1103515245u + 12345u;
        n.walkable = (seed >> 16) % 3 != 0;
    }
    for (DiagonalMovement mode :
         {DiagonalMovement::Always, DiagonalMovement::Never, DiagonalMovement::IfAtLeastOneWalkable,
          DiagonalMovement::OnlyWhenNoObstacles}) {
        for (Node& n : grid.m_nodes) {
            // Eight slots are enough for any node. Only the first count entries are filled, so
            // nothing after them may be read.
            Node* fast[8];
            const int count = grid.CollectWalkableNeighbors(n, mode, fast);
            EXPECT_EQ(std::vector<Node*>(fast, fast + count), grid.GetNeighbors(n, mode))
                << n.x << "," << n.y << " mode " << static_cast<int>(mode);
        }
    }
}

TEST(GridTest, NodeEqualityHashAndOrder) {
    Node a(2, 3);
    Node b(2, 3, true);
    Node c(3, 2);
    EXPECT_TRUE(Node::Equals(&a, &b));
    EXPECT_FALSE(Node::Equals(&a, &c));
    EXPECT_FALSE(Node::Equals(&a, nullptr));
    EXPECT_TRUE(Node::Equals(nullptr, nullptr));
    // 2 ^ 3 and 3 ^ 2 are both 1. Such a collision is allowed, because equality still tells the
    // two nodes apart.
    EXPECT_EQ(std::hash<Node>()(a), std::hash<Node>()(c));  // x ^ y
    EXPECT_EQ(std::hash<GridPos>()(GridPos(5, 9)), static_cast<std::size_t>(5 ^ 9));
    GridPos p;
    EXPECT_EQ(&p.Set(4, 1), &p);
    EXPECT_EQ(p, GridPos(4, 1));

    struct Case {
        float f, other;
        int expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // With a value that is not a number on either side the result is -1, so two such nodes can
    // each count as smaller than the other.
    const Case cases[] = {{2, 1, 1}, {1, 1, 0}, {1, 2, -1}, {nan, 1, -1}, {1, nan, -1}};
    for (const Case& k : cases) {
        a.heuristicStartToEndLen = k.f;
        c.heuristicStartToEndLen = k.other;
        EXPECT_EQ(a.CompareTo(c), k.expected) << k.f << " vs " << k.other;
    }
}

TEST(GridTest, ResetKeepsWalkabilityUnlessGiven) {
    Node n(1, 1, true);
    Node parent(0, 0);
    n.heuristicStartToEndLen = 5;
    n.startToCurNodeLen = 3;
    n.SetHeuristicCurNodeToEndLen(2.0f);
    n.isOpened = n.isClosed = true;
    n.parent = &parent;
    // The search state must go completely: a parent left behind would lead a later backtrace into
    // an old path. The estimate to the end becomes absent rather than 0, which keeps "not
    // computed" apart from a real zero.
    n.Reset();
    EXPECT_TRUE(n.walkable);
    EXPECT_EQ(n.heuristicStartToEndLen, 0.0f);
    EXPECT_EQ(n.startToCurNodeLen, 0.0f);
    EXPECT_FALSE(n.heuristicCurNodeToEndLen().has_value());
    EXPECT_FALSE(n.isOpened || n.isClosed);
    EXPECT_EQ(n.parent, nullptr);
    n.Reset(false);
    EXPECT_FALSE(n.walkable);
}

// The walk follows the parent links from the end and returns them reversed. A node without a
// parent is the start, so it gives a path of one position.
TEST(GridTest, BacktraceRunsFromStartToEnd) {
    Node a(0, 0), b(1, 1), c(2, 1);
    c.parent = &b;
    b.parent = &a;
    EXPECT_EQ(Node::Backtrace(&c), (std::vector<GridPos>{{0, 0}, {1, 1}, {2, 1}}));
    EXPECT_EQ(Node::Backtrace(&a), (std::vector<GridPos>{{0, 0}}));
}

TEST(NodeHeapTest, PopsBySmallestKeyButDoesNotReorderALoweredKey) {
    NodeHeap heap;
    heap.Reset(8);
    // The keys arrive as 4, 3, 2, 1, so each push is smaller than what is already waiting and has
    // to rise to the root.
    for (std::uint32_t id : {3u, 2u, 1u, 0u}) {
        heap.Push(id, static_cast<float>(id + 1));
    }
    for (std::uint32_t id : {0u, 1u, 2u, 3u}) {
        EXPECT_EQ(heap.PopMin(), id);
    }
    EXPECT_TRUE(heap.empty());

    // 0 at the root, 1 and 2 below it: 2 drops below 0 while waiting and stays in its slot.
    heap.Push(0, 1);
    heap.Push(1, 2);
    heap.Push(2, 3);
    // The keys of 0, 1 and 2 are now 1, 2 and 0, yet 0 still comes out first. After a key is
    // lowered, PopMin need not return the true minimum.
    heap.KeyChanged(2, 0);
    EXPECT_EQ(heap.PopMin(), 0u);
    // The next sift compares the keys as they are now.
    EXPECT_EQ(heap.PopMin(), 2u);
    EXPECT_EQ(heap.PopMin(), 1u);

    // A key that is not a number counts as smaller, as in Node::CompareTo.
    heap.Push(4, 1);
    heap.Push(5, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(heap.PopMin(), 5u);
}

}  // namespace
}  // namespace regolith
